// The demo stage 1-1 as written: its scene files read, their links point at objects and scenes that exist,
// every sprite they show was requested from the art, and the stage can end.
#include "stage/data/StageData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path Content() {
    return fs::path(QUORVANE_SOURCE_DIR) / "content";
}

std::set<std::string> RequestedSprites() {
    std::set<std::string> names;
    const auto request = nlohmann::json::parse(ReadText(Content() / "art" / "requests" / "flow.json"));
    for (const auto& sprite : request["sprites"])
        if (sprite["atlas"] == "StageAtlas1_1") names.insert(sprite["name"].get<std::string>());
    return names;
}

std::shared_ptr<StageData> Scene(const std::string& name) {
    return StageData::FromJson(ReadText(Content() / "stages" / ("StageData1_1_" + name + ".json")));
}

class DemoStage11 : public ::testing::TestWithParam<const char*> {};

TEST_P(DemoStage11, LinksSpritesAndJumpsAreConsistent) {
    const std::string name = GetParam();
    const auto scene = Scene(name);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Chapter, 1);
    EXPECT_EQ(scene->StageID, 1);
    EXPECT_EQ(scene->Scene.value_or(""), name);
    const std::set<std::string> sprites = RequestedSprites();
    auto exists = [&](int id) { return scene->BaseDataMap.find(id) != scene->BaseDataMap.end(); };

    for (const auto& [id, base] : scene->BaseDataMap) {
        EXPECT_EQ(base.ID, id);
        if (base.parentObjectID != -1) EXPECT_TRUE(exists(base.parentObjectID)) << id;
    }
    for (const auto& [id, all] : scene->ImageDataMap) {
        EXPECT_TRUE(exists(id));
        for (const auto& [state, image] : all.AllImageDataMap)
            EXPECT_TRUE(sprites.contains(image.ImageName)) << image.ImageName;
    }
    for (const auto& [id, all] : scene->TriggerOtherDataMap)
        for (const auto& [index, link] : all.AllTriggerOtherDataMap)
            EXPECT_TRUE(exists(link.TriggerID)) << id << " links to " << link.TriggerID;
    for (const auto& [id, all] : scene->DragDataMap)
        for (const auto& [index, drag] : all.AllDragDataMap)
            EXPECT_TRUE(exists(drag.TargetID)) << id << " drops on " << drag.TargetID;
    for (const auto& [id, all] : scene->JumpSceneDataMap)
        for (const auto& [state, jump] : all.AllJumpSceneMap) {
            const std::string target = jump.Scene.value_or("");
            EXPECT_TRUE(target == "Enter" || target == "Room") << target;
            EXPECT_NE(target, name);
        }
    for (const auto& [id, lock] : scene->PasswordParentDataMap) {
        EXPECT_EQ(lock.ChildList.size(), lock.AnswerList.size());
        for (int child : lock.ChildList) {
            ASSERT_NE(scene->PasswordChildDataMap.find(child), scene->PasswordChildDataMap.end()) << child;
            const auto& wheel = scene->PasswordChildDataMap[child];
            EXPECT_TRUE(sprites.contains(wheel.FirstIamge.value_or("")));
            EXPECT_TRUE(sprites.contains(wheel.LastIamge.value_or("")));
        }
        for (const std::string& answer : lock.AnswerList)
            EXPECT_TRUE(sprites.contains(answer)) << answer;
    }
    for (const std::string& answer : scene->AnswerList)
        EXPECT_TRUE(sprites.contains("Answer_" + name + "_" + answer)) << answer;
}

INSTANTIATE_TEST_SUITE_P(Scenes, DemoStage11, ::testing::Values("Enter", "Room"));

TEST(DemoStage11, TheStudyHoldsTheEndOfTheStageASkipAndALock) {
    const auto room = Scene("Room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->EndStageDataMap.size(), 1u);
    EXPECT_EQ(room->PassSceneDataMap.size(), 1u);
    EXPECT_EQ(room->PasswordParentDataMap.size(), 1u);
    EXPECT_FALSE(room->DragDataMap.empty());
}

} // namespace
