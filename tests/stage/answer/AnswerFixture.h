#pragma once
// The items-to-find bar over the packed demo content: a headless app on the manual clock whose resource
// service reads the built package (slot template "GamingAnswerItem", the "FindedSpine" star), a small stage
// atlas with the slots' pictures, a fresh save, published clue rows, and a stage of hand-made scenes.
#include "core/entity/Scene.h"
#include "core/event/EventSystem.h"
#include "engine/ui/SpriteAtlas.h"
#include "services/config/tables/ClueTable.h"
#include "services/save/DataDirty.h"
#include "stage/answer/AnswerController.h"
#include "stage/answer/AnswerGroup.h"
#include "stage/data/GamingStage.h"
#include "stage/data/PlayerData.h"
#include "stage/data/StageData.h"
#include "stage/panels/IGamingScenes.h"
#include "stage/runtime/GameMgr.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AnswerTest {

// The stage being played: its scenes in order and the current one.
class FakeStage : public IGamingScenes, public IGamingStage {
public:
    SceneMap& stageDataMap() override { return map; }
    std::string curScene() const override { return current; }
    void SetCurScene(const std::string& scene) override { current = scene; }
    std::string curStageType() const override { return "FindHide"; }
    std::string CurScene() const override { return current; }
    std::shared_ptr<StageData> CurStageData() const override;
    bool StageAtlasHas(std::string_view) const override { return false; }
    bool PackageAtlasHas(std::string_view) const override { return false; }

    SceneMap map;
    std::string current = "Enter";
};

// One clue row: its scene, key and bottom questions.
struct Clue {
    std::string scene;
    std::string key;
    std::string bottomQuestion;
};

class AnswerFixture : public ::testing::Test {
protected:
    static constexpr int kChapter = 1;
    static constexpr int kStage = 3;

    void SetUp() override;
    void TearDown() override;

    // A scene of the stage with these items to find and inventory items.
    std::shared_ptr<StageData> AddScene(const std::string& name, std::vector<std::string> answers,
                                        std::vector<std::string> packages = {});
    // Publishes the clue rows of stage 1-3.
    void PublishClues(const std::vector<Clue>& clues);
    // A bar built as the panel's layout holds it (a row under the bar), initialised once.
    AnswerGroup* MakeBar();
    void SetState(GameState state);

    // GetAnswer as the tap controller sends it.
    void Find(const std::string& name, Engine::Vec3 from = {0, 0, 0});
    std::vector<std::string> Found(const std::string& scene) const;
    const std::vector<std::string>* Clues(const std::string& scene) const;
    // Keys of the events sent since the last Clear, in order.
    std::vector<Vantrel::GEID> events;
    size_t Count(Vantrel::GEID key) const;
    AnswerController* Slot(const std::string& scene, const std::string& name);

    std::optional<TestSupport::ConsoleCapture> console;
    std::unique_ptr<TestSupport::HeadlessApp> app;
    std::shared_ptr<Vantrel::Scene> scene;
    std::unique_ptr<Engine::SpriteAtlas> atlas;
    std::shared_ptr<PlayerData> save;
    std::shared_ptr<Vantrel::DataDirtyRecorder> recorder;
    FakeStage stage;
    Engine::GameObject* root = nullptr;
    AnswerGroup* bar = nullptr;

private:
    std::vector<Vantrel::ListenerToken> m_Tokens;
};

} // namespace AnswerTest
