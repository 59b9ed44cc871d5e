/*
 * Keeps the table, the save and the component tree of an achievement test in step with each other.
 * Build publishes the rows, makes the records from them and only then adds the component, after
 * which Part and Item look up nodes of the tree. Code under test reaches the save through a static
 * pointer that is set for the fixture's lifetime.
 */
#pragma once
// A registry with the achievement classes, a fresh save and a published achievement table; the tree is built
// by the component's awake system as at start-up.
#include "core/entity/Scene.h"
#include "core/id/IdGenerator.h"
#include "frontend/FrontendTestApp.h"
#include "frontend/rewards/AchieveChapter.h"
#include "frontend/rewards/AchieveUncounted.h"
#include "frontend/rewards/AchievementComponent.h"
#include "frontend/rewards/AchievementTypes.h"
#include "stage/data/PlayerData.h"
#include "stage/data/TableSetup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace AchievementTest {

struct Row {
    int id;
    int chapter;
    int part;
    std::string type;
    int target;
    std::string reward;
};

inline void PublishAchievements(const std::vector<Row>& rows) {
    StageDataTest::PublishRows<AchievementTable>(rows, [](TDAchievement& td, const Row& row) {
        td.Id = row.id;
        td.Chapter = row.chapter;
        td.Part = row.part;
        td.Type = row.type;
        td.TargetValue = row.target;
        td.Reward = row.reward;
        // The text is made from type and id, so row 101 of type WatchAD reads "WatchAD 101" and a
        // test can tell which row a label shows.
        td.Description = row.type + " " + std::to_string(row.id);
    });
}

class AchievementFixture : public ::testing::Test {
protected:
    explicit AchievementFixture(std::function<void(Vantrel::TypeList&)> types = RegisterAchievementTypes,
                                std::pair<int, int> frame = {750, 1334})
        : test(types, frame) {
        StageDataTest::Publish(StageDataTest::Constants{});
        PlayerData::S = &player;
    }
    ~AchievementFixture() override {
        // The scene is null when a test never called Build.
        if (scene) scene->Dispose();
        PlayerData::S = nullptr;
        // Publishing no rows keeps this test's table from reaching the next one.
        PublishAchievements({});
    }

    // Publishes the rows, gives the save a record of each, and adds the component (building the tree).
    void Build(const std::vector<Row>& rows) {
        PublishAchievements(rows);
        // Follows the publishing, because the records are made for the rows then in the table.
        player.AchieveData.InitWithEmptyData();
        if (scene) scene->Dispose();
        scene = Vantrel::Scene::Create(Vantrel::IdGenerator::Instance().GenerateInstanceId(), 0,
                                       Vantrel::SceneType::Process, "Process", nullptr);
        component = scene->AddComponent<AchievementComponent>();
    }
    // The reference holds until the next Build, which disposes the scene that owns the tree.
    AchievePart& Part(int chapter, int part) { return *component->chapterMap.at(chapter)->partMap.at(part); }
    Achievement& Item(int chapter, int part, int id) { return *Part(chapter, part).achieveMap.at(id); }

    FrontendTestApp test;
    PlayerData player;
    std::shared_ptr<Vantrel::Scene> scene;
    AchievementComponent* component = nullptr;
};

} // namespace AchievementTest
