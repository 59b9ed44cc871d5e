// The in-stage scene panel's layout drives its items-to-find bar: opening, scene jumps, the clue button,
// the completion link and closing.
#include "AnswerFixture.h"

#include "engine/GameObject.h"
#include "engine/prefab/Prefab.h"
#include "services/resources/ResLoader.h"
#include "stage/panels/GamingPanel.h"
#include "stage/panels/SceneGroup.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/GameExension.h"

namespace AnswerTest {
namespace {

// Opens the real panel layout on a stage of two scenes, so each test sees the bar react to the
// panel's own calls. The panel and bar pointers stay null until SetUp has found them.
class GamingPanelBarTest : public AnswerFixture {
protected:
    void SetUp() override {
        AnswerFixture::SetUp();
        // "Enter": a candle (1) to find and a door (2) whose state 1 jumps to "Room"; its completion link
        // turns the door to 5. "Room": a key (1) to find.
        auto enter = AddScene("Enter", {"Candle"});
        enter->BaseDataMap[1].ID = 1;
        // The image of object 1 in state 0 carries the same name as the item that AddScene listed.
        enter->ImageDataMap[1].AllImageDataMap[0].ImageName = "Candle";
        enter->BaseDataMap[2].ID = 2;
        enter->JumpSceneDataMap[2].AllJumpSceneMap[1].Scene = "Room";
        enter->CallbackData.TriggerID = 2;
        enter->CallbackData.TargetIndex = 5;
        auto room = AddScene("Room", {"Key"});
        room->BaseDataMap[1].ID = 1;

        // The loader is a member because it must live on past SetUp; TearDown hands it back only
        // after the panel has closed.
        loader = Vantrel::ResLoader::Allocate();
        Engine::AssetPtr asset = loader->LoadSync("GamingPanel");
        ASSERT_TRUE(asset);
        auto prefab = asset->As<Engine::Prefab>();
        ASSERT_TRUE(prefab);
        Engine::GameObject* go = prefab->Instantiate(root->transform());
        panel = go->GetComponent<GamingPanel>();
        ASSERT_NE(panel, nullptr);
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs and has
        // to cope with whatever was set by then.
        ASSERT_NE(panel->answerGroup, nullptr);
        bar = panel->answerGroup;
        panel->OnPanelInit();
    }
    void TearDown() override {
        // A test may have closed the panel itself or SetUp may have stopped early, so the panel is
        // closed only if it exists and still holds scenes.
        if (panel && !panel->sceneMap.empty()) panel->OnPanelClose();
        if (loader) loader->Recycle2Cache();
        AnswerFixture::TearDown();
    }

    // GetChild takes the object's ID, here the door's 2, not a position among the children.
    Engine::GameObject* Door() const { return panel->GetSceneGroup("Enter")->GetChild(2); }
    // The items shown in the bar's row.
    std::vector<std::string> Row() const {
        // Names come in child order and read "Answer_", the scene, then the item. Each child must
        // have an AnswerController on or below it, since the result is used unchecked.
        std::vector<std::string> names;
        for (int i = 0; i < bar->answerParTrans->childCount(); ++i)
            names.push_back(
                bar->answerParTrans->GetChild(i)->GetComponentInChildren<AnswerController>()->answerName);
        return names;
    }

    std::shared_ptr<Vantrel::ResLoader> loader;
    GamingPanel* panel = nullptr;
};

TEST_F(GamingPanelBarTest, TheLayoutsBarAndSlotTemplateAreWired) {
    EXPECT_EQ(bar->answerParTrans->name(), "Row");
    EXPECT_EQ(bar->answerParTrans->parent(), bar->transform());
    panel->OnPanelOpen({});
    AnswerController* slot = Slot("Enter", "Candle");
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->getedTrans, nullptr);
    ASSERT_NE(slot->getedArrowTrans, nullptr);
    ASSERT_NE(slot->lockTrans, nullptr);
    EXPECT_TRUE(slot->getedTrans->IsChildOf(slot->transform())) << "the copy's own marks, not the template's";
    EXPECT_NE(slot->transform()->parent()->gameObject()->name().find("GamingAnswerItem"), std::string::npos);
}

TEST_F(GamingPanelBarTest, OpeningFillsTheBarAndAJumpSwitchesIt) {
    panel->OnPanelOpen({});
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_EQ(bar->curScene, "Enter");
    EXPECT_EQ(Row(), (std::vector<std::string>{"Answer_Enter_Candle"}));

    // Drops the events of the opening, so that the exact list below holds only what the jump
    // sends.
    events.clear();
    // State 1 is the door's entry in AllJumpSceneMap, which names "Room".
    GameExension::Turn2AppointState(Door(), 1);
    EXPECT_EQ(bar->curScene, "Room");
    EXPECT_EQ(Row(), (std::vector<std::string>{"Answer_Room_Key"}));
    EXPECT_EQ(events, (std::vector<Vantrel::GEID>{Vantrel::GEID::HideClueBtn, Vantrel::GEID::HideClueBtn}))
        << "the jump's clue button, then the bar's";

    panel->OnPanelClose();
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_TRUE(bar->sceneAnswerMap.empty());
}

TEST_F(GamingPanelBarTest, AJumpShowsTheClueButtonWhenTheSceneHasHeldClues) {
    PublishClues({{"Room", "Clue_Key", "Key"}});
    // The clue is put in the save before the panel opens; without it the jump asks to hide the
    // button, as in the test above.
    save->ClueData.AddData("Room", "Clue_Key");
    panel->OnPanelOpen({});
    events.clear();
    GameExension::Turn2AppointState(Door(), 1);
    // Stops the test on an empty list, where front() and back() would be undefined.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), Vantrel::GEID::ShowClueBtn);
    EXPECT_EQ(events.back(), Vantrel::GEID::ShowClueBtn) << "the bar grants the unfound item's clue again";
}

TEST_F(GamingPanelBarTest, FindingTheLastItemFiresTheCompletionLink) {
    panel->OnPanelOpen({});
    // The candle is the only item of "Enter", so this one find completes the scene and turns
    // TriggerID 2 to TargetIndex 5.
    Find("Candle", {10, 20, 0});
    EXPECT_EQ(Door()->GetComponent<BaseController>()->CurrentState(), 5);
}

} // namespace
} // namespace AnswerTest
