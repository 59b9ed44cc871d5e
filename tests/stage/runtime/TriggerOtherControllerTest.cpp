// Links: fit states, the game states that let them fire, links into another scene and links that are off.
#include "stage/runtime/TriggerOtherController.h"
#include "stage/runtime/LinkSceneFixture.h"

#include <string>

namespace {

// Turns object 1 and reads from the state of object 5 whether a link fired. Link writes entries
// into the stage data before Build; by default they belong to state 2 and send their target to
// state 9. A test changes one condition at a time, such as the fit state, the game state or the
// scene name.
class TriggerOtherControllerTest : public LinkSceneFixture {
protected:
    // Object 1 in state 2 links to object 5 (state 9 when fitState allows).
    TriggerOtherData& Link(int index, int trigger = 5, int fitState = -1, const char* scene = "") {
        TriggerOtherData& link = stage->TriggerOtherDataMap[1].AllTriggerOtherDataMap[index];
        link.StateIndex = 2;
        link.TriggerID = trigger;
        link.TargetIndex = 9;
        link.FitState = fitState;
        link.Scene = scene;
        return link;
    }
    void SetUp() override {
        LinkSceneFixture::SetUp();
        AddObject(1);
        AddObject(5);
    }
};

TEST_F(TriggerOtherControllerTest, LinkFiresOnlyWhenTheTargetIsInItsFitState) {
    struct Case {
        int fitState;
        int targetState;
        int after;
    };
    // A fit state of -1 accepts the target in 0 and in 3 alike, while 1 leaves a target in 3 where
    // it is.
    const Case cases[] = {{1, 1, 9}, {1, 0, 0}, {1, 3, 3}, {-1, 0, 9}, {-1, 3, 9}};
    for (const Case& c : cases) {
        Link(0, 5, c.fitState);
        stage->BaseDataMap[5].CurrentStateIndex = c.targetState;
        Build();
        Turn(1, 2);
        EXPECT_EQ(Live(5), c.after) << "fit " << c.fitState << " target in " << c.targetState;
        group->Reset();
    }
}

TEST_F(TriggerOtherControllerTest, FiresWhileGamingOrPausedAndAlwaysRecordsTheState) {
    struct Case {
        GameState state;
        bool fires;
    };
    const Case cases[] = {{GameState::Gaming, true},
                          {GameState::Pause, true},
                          {GameState::Preparing, false},
                          {GameState::Null, false}};
    Link(0);
    Build();
    for (const Case& c : cases) {
        SetState(c.state);
        // One scene serves all the cases, so object 5 goes back to 0 here and object 1 at the end
        // of the loop. Otherwise a 9 or a recorded 2 could be left over from the case before.
        Turn(5, 0);
        Turn(1, 2);
        EXPECT_EQ(Live(5), c.fires ? 9 : 0) << static_cast<int>(c.state);
        EXPECT_EQ(Obj(1)->GetComponent<TriggerOtherController>()->CurrentState(), 2);
        Turn(1, 0);
    }
}

TEST_F(TriggerOtherControllerTest, OpeningReplayDuringPreparingFiresNothingButAFirstOpeningInPlayDoes) {
    Link(0);
    stage->BaseDataMap[1].CurrentStateIndex = 2;
    stage->TriggerOtherDataMap[1].CurrentStateIndex = 2;
    SetState(GameState::Preparing);
    Build()->OpenScene();
    EXPECT_EQ(Live(5), 0);
    group->Reset();

    // The same data, with state 2 still recorded for object 1, is built again, so the game state
    // makes the difference.
    SetState(GameState::Gaming);
    Build()->OpenScene();
    EXPECT_EQ(Live(5), 9);
}

TEST_F(TriggerOtherControllerTest, OtherStatesAndLinksWithoutTargetDoNothing) {
    Link(0, -1);
    // Moved to state 3, so the turn to 2 meets just the link whose target id is -1.
    Link(1).StateIndex = 3;
    Build();
    Turn(1, 2);
    EXPECT_EQ(Live(5), 0);
    Turn(1, 3);
    EXPECT_EQ(Live(5), 9);
}

TEST_F(TriggerOtherControllerTest, LinksReachAnotherSceneByNameAndAnUnknownSceneIsIgnored) {
    auto study = std::make_shared<StageData>();
    // Both scenes have an object 5, so the id alone doesn't tell which one a link reaches.
    study->BaseDataMap[5].ID = 5;
    Link(0, 5, -1, "Study");
    Link(1, 5, -1, "Cellar");
    // This link fits only while the own scene's object 5 is still in 0, so it would not fire if
    // either link before it had wrongly turned that object to 9.
    Link(2, 5, 0).TargetIndex = 4;
    Build();
    SceneGroup* other = BuildOther("Scene_Study", study);
    Panel({{"Enter", group}, {"Study", other}});
    Turn(1, 2);
    EXPECT_EQ(other->GetChild(5)->GetComponent<BaseController>()->CurrentState(), 9);
    EXPECT_EQ(Live(5), 4) << "a link without a scene name stays in its own scene";
    other->Reset();
}

TEST_F(TriggerOtherControllerTest, LinkToTheOwnObjectEndsItInTheLinkedState) {
    Link(0, 1).TargetIndex = 7;
    Build();
    Turn(1, 2);
    // The link fires inside the turn to 2, and that turn must not restore 2 afterwards. State 7
    // has no links, so the chain stops there.
    EXPECT_EQ(Live(1), 7);
}

} // namespace
