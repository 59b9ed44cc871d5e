// The editor's shell: its own start-up, previews of the saved stage in the game's play screen and the way
// back to editing, and a save that is never written.
#include "core/event/EventSystem.h"
#include "editor/EditorDataMgr.h"
#include "editor/EditorFixture.h"
#include "editor/EditorSystemMgr.h"
#include "engine/Canvas.h"
#include "engine/Time.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/panels/GamingPanel.h"
#include "stage/panels/IGamingScenes.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/GameMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Vantrel::UIID;
using Vantrel::UIMgr;

class EditorShellTest : public EditorTest::EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        // A skip in the base SetUp returns only from that function. Without this check Load would
        // go on with no editor running.
        if (IsSkipped()) return;
        ASSERT_TRUE(Load(1, 1, "Enter"));
        // Preview(false) plays the scene named here, so tests that do not name another one play
        // Enter.
        EditorDataMgr::S().scene = "Enter";
    }
    bool Editing() const {
        // A preview empties the list of running systems, so exactly one entry shows that the mouse
        // system came back and was not added twice.
        return Canvas().gameObject()->activeSelf() && !Screen().m_PreviewLayer->activeSelf() &&
               EditorSystemMgr::S().runningSystemList.size() == 1;
    }
    static std::string PlayedScene() {
        // Outside a play there may be no scenes object, and the empty string then matches no scene
        // name a test expects.
        return IGamingScenes::S ? IGamingScenes::S->curScene() : std::string();
    }
    // The object of the item in the preview's scene group, or null.
    Engine::GameObject* Played(const std::string& scene, int id) const {
        const SceneGroup* group = Screen().gamingPanel->GetSceneGroup(scene);
        return group ? group->GetChild(id) : nullptr;
    }
    // The way back is taken by a real click on the button, so the test also covers its being
    // visible and reachable by the pointer.
    void TapBack() {
        Engine::GameObject* back = Screen().m_BackBtn->gameObject();
        ASSERT_TRUE(back->activeInHierarchy());
        const auto corners = back->rectTransform()->GetWorldCorners();
        Click(Engine::Canvas::WorldToScreen((corners[0] + corners[2]) * 0.5f));
    }
};

TEST_F(EditorShellTest, TheStartUpIsTheEditorsOwn) {
    const std::string text = LogText();
    const auto init = text.find("Init[EditorGame]");
    ASSERT_NE(init, std::string::npos) << text;
    // Positions in the joined log text stand for time: the editor's own init must be logged before
    // the modules finish.
    EXPECT_LT(init, text.find("All Module load finished."));
    EXPECT_EQ(UIMgr::S().GetPanelLoaded(UIID::LoadingPanel), nullptr);
    EXPECT_EQ(UIMgr::S().GetPanelLoaded(UIID::StandbyPanel), nullptr);
    EXPECT_TRUE(Editing());
}

TEST_F(EditorShellTest, APreviewPlaysTheSavedSceneAndBackRestoresEditing) {
    Doc().ChoiceCurrentItem(3);
    // The state is noted before the preview, so the check after the return can show that playing
    // left the document's value alone.
    const int lampState = Data().BaseDataMap.at(3).CurrentStateIndex;
    // The new item exists only in the open document. It must be absent from the preview, which
    // plays the saved scene, and still be on the canvas afterwards.
    Doc().AddData();
    const int unsaved = Doc().m_CurrentID;
    Screen().Preview(false);
    Step(30);
    EXPECT_EQ(PlayedScene(), "Enter");
    EXPECT_FALSE(Canvas().gameObject()->activeSelf());
    EXPECT_TRUE(Screen().m_PreviewLayer->activeSelf());
    EXPECT_TRUE(EditorSystemMgr::S().runningSystemList.empty());
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    ASSERT_NE(Played("Enter", 3), nullptr) << "the saved scene plays";
    EXPECT_EQ(Played("Enter", unsaved), nullptr) << "an item not saved is not in the preview";

    TapBack();
    EXPECT_TRUE(Editing());
    EXPECT_FALSE(Frame()->activeSelf()) << "hidden until the canvas draws an item";
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Null);
    EXPECT_EQ(Data().BaseDataMap.at(3).CurrentStateIndex, lampState);
    EXPECT_NE(ItemObject(unsaved), nullptr) << "the canvas keeps its objects";
    Click(ScreenOf(3));
    EXPECT_EQ(Doc().m_CurrentID, 3) << "a press selects again";
}

TEST_F(EditorShellTest, PreviewAllStartsAtEnterAndCurrentAtTheSceneTypedLast) {
    // The open document is still Enter, so playing Room shows that the current-scene preview
    // follows this name and not the loaded document.
    EditorDataMgr::S().scene = "Room";
    Screen().Preview(false);
    Step(5);
    EXPECT_EQ(PlayedScene(), "Room");
    Screen().Back2Editor();
    // The name is still Room here, and the preview of the whole stage has to ignore it and begin
    // at Enter.
    Screen().Preview(true);
    Step(5);
    EXPECT_EQ(PlayedScene(), "Enter");
    EXPECT_TRUE(EditorDataMgr::S().previewAll);
    Screen().Back2Editor();
    EXPECT_TRUE(Editing());
}

TEST_F(EditorShellTest, APreviewOfNoStageOrNoSceneIsToastedAndEditingGoesOn) {
    struct Case {
        const char* name;
        int stage;
        const char* scene;
    };
    // Each case breaks one half of the request: stage 9 with a known scene name, then stage 1 with
    // an unknown scene.
    for (const Case& c : {Case{"NoRow", 9, "Enter"}, Case{"NoScene", 1, "Cellar"}}) {
        SCOPED_TRACE(c.name);
        Data().StageID = c.stage;
        EditorDataMgr::S().scene = c.scene;
        tips.clear();
        Screen().Preview(false);
        Step();
        EXPECT_EQ(tips.size(), 1u);
        EXPECT_TRUE(Editing());
        // A click that still selects shows that the failed preview did not leave the mouse system
        // stopped.
        Click(ScreenOf(6));
        EXPECT_EQ(Doc().m_CurrentID, 6);
        // Item 0 is selected again so that in the next round the click on item 6 has a change to
        // make.
        Doc().ChoiceCurrentItem(0);
    }
}

TEST_F(EditorShellTest, BackClosesWhatThePlayOpenedAndRestoresTheTimeScale) {
    Screen().Preview(true);
    Step(30);
    UIMgr::S().OpenPanel(UIID::SettingPanel);
    Step(5);
    // The open settings panel must have stopped time first, or the check for 1 after the return
    // would prove nothing.
    ASSERT_EQ(Engine::Time::timeScale(), 0.0f);
    TapBack();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    for (UIID id : {UIID::SettingPanel, UIID::GamingFrontPanel}) {
        // A panel that is not loaded gives null and passes; one that stays loaded has to be
        // hidden.
        if (Vantrel::AbstractPanel* panel = UIMgr::S().GetPanelLoaded(id)) {
            EXPECT_FALSE(panel->gameObject()->activeSelf()) << static_cast<int>(id);
        }
    }
    EXPECT_FALSE(Screen().gamingPanel->gameObject()->activeSelf());
    EXPECT_TRUE(Editing());
}

TEST_F(EditorShellTest, ThePreviewsHpAndTheEditorsSaveAreNeverWritten) {
    // Player data must exist, so that a missing file at the end means it was not written and not
    // that there was nothing to write.
    ASSERT_NE(PlayerData::S, nullptr);
    Screen().Preview(true);
    Step(10);
    Screen().Back2Editor();
    (*app)->InjectPause(true);
    // The quit follows the injected pause, so the check covers both events. The folder belongs to
    // the fixture and outlives the app, so its path can still be read afterwards.
    Close();
    EXPECT_FALSE(std::filesystem::exists(Persistent() / "PlayerData.json"));
}

} // namespace
