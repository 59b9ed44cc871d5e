/*
 * Follows a talk from an object's state change, through the dialogue panel, to the state the
 * object ends in. Build fills the stage data and mounts the controllers, Turn2AppointState moves
 * the object to a state, and a matching dialogue entry opens the panel and pauses the game. Finish
 * then plays the conversation to its end, which applies the entry's TargetState. Base and Talk
 * read the two controllers separately, because they can end in different states.
 */
#include "stage/dialogue/DialogueController.h"

#include "DialogueFixture.h"
#include "engine/GameObject.h"
#include "services/ui/UIMgr.h"
#include "stage/data/StageData.h"
#include "stage/flow/MainGamingData.h"
#include "stage/runtime/BaseController.h"
#include "stage/runtime/GameExension.h"
#include "stage/runtime/GameMgr.h"

#include <memory>

namespace {

using DialogueTest::Row;

// The gardener (object 1) talks at state 1 and turns to `target` when the talk ends.
class DialogueControllerTest : public DialogueTest::DialogueFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because it creates the app and the game state that the rest
        // builds on.
        DialogueFixture::SetUp();
        auto row = std::make_shared<TDStage>();
        row->Chapter = 1;
        // Chapter 1 and stage 4 are the stage for which the dialogue group is looked up, as the
        // "1_4" in the expected log line shows.
        row->Stage = 4;
        GameMgr::S().gamingData->tdStage = row;
        Row line;
        line.name = "Gardener";
        line.roleSprite = "Gardener";
        line.content = "Who's there?";
        DialogueTest::PublishDialogue({line});
    }
    void TearDown() override {
        // The gaming data hangs on the GameMgr singleton, which outlives the test, so the row is
        // taken out again.
        GameMgr::S().gamingData->tdStage = nullptr;
        DialogueFixture::TearDown();
    }

    // Object 1 gets a single dialogue entry, under state 1. A target of -1 stands for no new
    // state.
    Engine::GameObject* Build(int target, const std::string& group = "Cellar") {
        stage->BaseDataMap[1].ID = 1;
        auto& entry = stage->DialogueDataMap[1].AllDialogueMap[1];
        entry.Group = group;
        entry.TargetState = target;
        entry.StateIndex = 1;
        Engine::GameObject* go = Engine::GameObject::CreateUI("Gardener");
        go->AddComponent<BaseController>()->Init();
        GameExension::MountController(go, *stage, 1, nullptr);
        return go;
    }
    int Base(Engine::GameObject* go) const { return go->GetComponent<BaseController>()->CurrentState(); }
    int Talk(Engine::GameObject* go) const { return go->GetComponent<DialogueController>()->CurrentState(); }
    // One press of next is enough because SetUp publishes a conversation of a single line.
    void Finish() {
        TypeOut();
        Next();
    }

    std::shared_ptr<StageData> stage = std::make_shared<StageData>();
};

TEST_F(DialogueControllerTest, TalkStartsOnItsStateAndTurnsTheObjectWhenItEnds) {
    Engine::GameObject* go = Build(2);
    ASSERT_NE(go->GetComponent<DialogueController>(), nullptr);
    GameExension::Turn2AppointState(go, 0);
    EXPECT_FALSE(Shown()) << "no entry for state 0";
    GameExension::Turn2AppointState(go, 1);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Panel()->processedData->Group, "Cellar");
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Pause);
    Finish();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Base(go), 2);
    EXPECT_EQ(Talk(go), 2);
}

TEST_F(DialogueControllerTest, TargetMinusOneOnlyForgetsTheTalk) {
    Engine::GameObject* go = Build(-1);
    GameExension::Turn2AppointState(go, 1);
    Finish();
    EXPECT_EQ(Base(go), 1) << "the object keeps its state";
    EXPECT_EQ(Talk(go), -1);
    // The base state is still 1, but the talk's own state is now -1, which has no entry, so
    // replaying the states opens nothing.
    GameExension::Turn2AllSelfComState(go);
    EXPECT_FALSE(Shown()) << "the talk does not start again on a replay";
}

TEST_F(DialogueControllerTest, ReplayOfARecordedTalkingStateStartsItAgain) {
    Engine::GameObject* go = Build(2);
    // No Turn2AppointState call comes before the replay, so state 1 can only come from these
    // recorded values, as with a stage restored from saved progress.
    stage->BaseDataMap[1].CurrentStateIndex = 1;
    stage->DialogueDataMap[1].CurrentStateIndex = 1;
    GameExension::Turn2AllSelfComState(go);
    EXPECT_TRUE(Shown());
}

TEST_F(DialogueControllerTest, MissingGroupIsLoggedAndSkipped) {
    Engine::GameObject* go = Build(2, "NoSuchGroup");
    GameExension::Turn2AppointState(go, 1);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(console.Contains("no dialogue group \"NoSuchGroup\" for stage 1_4"));
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming) << "the game is not paused for nothing";
}

TEST_F(DialogueControllerTest, ClosedFromOutsideTheObjectIsNotTurned) {
    Engine::GameObject* go = Build(2);
    GameExension::Turn2AppointState(go, 1);
    // Closing the panel this way lifts the pause but does not count as the end of the talk, so
    // TargetState 2 is not applied.
    Vantrel::UIMgr::S().CloseAllPanel();
    EXPECT_EQ(GameMgr::S().GameState(), GameState::Gaming);
    EXPECT_EQ(Base(go), 1);
}

TEST_F(DialogueControllerTest, AnObjectGoneBeforeTheEndIsNotTouched) {
    Engine::GameObject* go = Build(2);
    GameExension::Turn2AppointState(go, 1);
    Engine::Destroy(go);
    // The frame lets the destruction take effect while the panel stays open, so the conversation
    // ends with its object already gone. The pointer go must not be used from here on.
    Frames(1);
    Finish();
    EXPECT_FALSE(Shown());
}

} // namespace
