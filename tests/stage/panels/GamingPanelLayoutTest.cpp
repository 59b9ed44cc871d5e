// The "GamingPanel" layout: built with its panel and scene container types, it opens a two-scene demo
// stage headless.
#include "stage/runtime/StageSceneFixture.h"

#include "core/system/Type.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/PrefabTypeRegistry.h"
#include "services/ui/PrefabComponentAttribute.h"
#include "stage/data/StageLayouts.h"
#include "stage/panels/GamingPanel.h"
#include "stage/panels/IGamingScenes.h"
#include "stage/panels/StagePanelTypes.h"
#include "stage/runtime/GameExension.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Holds the scene data and the current scene name in memory, in place of a loaded stage. A jump
// writes the name back through SetCurScene.
class DemoScenes : public IGamingScenes {
public:
    SceneMap& stageDataMap() override { return map; }
    std::string curScene() const override { return current; }
    void SetCurScene(const std::string& scene) override { current = scene; }
    std::string curStageType() const override { return "Story"; }
    SceneMap map;
    std::string current = "Enter";
};

class GamingPanelLayoutTest : public StageSceneFixture {
protected:
    GamingPanel* BuildLayout() {
        auto env = std::make_shared<Engine::PrefabEnvironment>();
        // The type table must be in the environment before parsing, so that component names in the
        // layout resolve to the real panel and scene classes. A failed parse or instantiation
        // returns null, which the test asserts on.
        env->types = StageDataTest::StageLayoutTypes();
        auto prefab = Engine::Prefab::Parse(StageDataTest::ReadLayout("GamingPanel"), "GamingPanel", env);
        if (!prefab) return nullptr;
        Engine::GameObject* go = prefab->Instantiate(root->transform());
        return go ? go->GetComponent<GamingPanel>() : nullptr;
    }
};

TEST_F(GamingPanelLayoutTest, DemoStageOpensWithBothScenesAndJumps) {
    DemoScenes scenes;
    for (const char* name : {"Enter", "Room"}) {
        auto data = std::make_shared<StageData>();
        data->BaseDataMap[1].ID = 1;
        // State 1 of object 1 in each scene jumps to the other scene. The name is wrapped in
        // std::string because comparing two character pointers would compare addresses, not text.
        data->JumpSceneDataMap[1].AllJumpSceneMap[1].Scene = name == std::string("Enter") ? "Room" : "Enter";
        data->JumpSceneDataMap[1].AllJumpSceneMap[1].switchType = SwitchType::Left2Right;
        scenes.map[name] = data;
    }
    IGamingScenes::S = &scenes;

    GamingPanel* panel = BuildLayout();
    ASSERT_NE(panel, nullptr);
    // These references are filled by the layout alone, so a null here means that a node or a field
    // binding is missing from it.
    ASSERT_NE(panel->scenePrefab, nullptr);
    EXPECT_NE(panel->scenePrefab->GetComponent<SceneGroup>(), nullptr);
    ASSERT_NE(panel->answerGroup, nullptr);
    ASSERT_NE(panel->SkipSceneBtn, nullptr);
    ASSERT_NE(panel->packageChoiceItem, nullptr);

    panel->OnPanelInit();
    panel->OnPanelOpen({});
    EXPECT_FALSE(panel->packageChoiceItem->activeSelf());
    SceneGroup* enter = panel->GetSceneGroup("Enter");
    SceneGroup* room = panel->GetSceneGroup("Room");
    ASSERT_NE(enter, nullptr);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(enter->gameObject()->name(), "Scene_Enter");
    EXPECT_EQ(room->gameObject()->name(), "Scene_Room");
    // The current scene opens enlarged at 1.3 and shrinks to 1 only once GameStart has been sent.
    EXPECT_EQ(enter->transform()->localScale().x, 1.3f);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GameStart);
    app.Step(60);
    EXPECT_FLOAT_EQ(enter->transform()->localScale().x, 1.0f);

    GameExension::Turn2AppointState(enter->GetChild(1), 1);
    // Read before any frame runs, this is the starting place of a Left2Right jump: Room waits at
    // 750, then moves to 0 while Enter is pushed to -750.
    EXPECT_EQ(room->transform()->localPosition().x, 750.0f);
    app.Step(60);
    EXPECT_FLOAT_EQ(room->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(enter->transform()->localPosition().x, -750.0f);

    // The panel closes while the scene source is still set; the static pointer is then cleared
    // because it refers to a local of this test.
    panel->OnPanelClose();
    IGamingScenes::S = nullptr;
}

} // namespace
