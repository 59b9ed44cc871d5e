// Conditional jumps: the test on the checked object, which way the own object turns, and that jumps run in
// every game state.
#include "stage/runtime/JudgeJumpController.h"
#include "stage/runtime/LinkSceneFixture.h"
#include "stage/runtime/ShowController.h"

namespace {

class JudgeJumpControllerTest : public LinkSceneFixture {
protected:
    JudgeJumpData& Jump(int index, int checkID, int fitState, int suit, int notSuit) {
        JudgeJumpData& j = stage->JudgeJumpDataMap[1].AllJudgeJumpDataMap[index];
        j.StateIndex = 1;
        j.CheckID = checkID;
        j.FitState = fitState;
        j.SuitIndex = suit;
        j.NotSuitIndex = notSuit;
        return j;
    }
    void SetUp() override {
        LinkSceneFixture::SetUp();
        AddObject(1);
        AddObject(3);
    }
};

TEST_F(JudgeJumpControllerTest, TestOnTheCheckedObjectPicksTheTurn) {
    struct Case {
        const char* what;
        int checkID;
        int fitState;
        int checkedState;
        int suit, notSuit;
        int after; // live state of object 1 after its turn to 1
    };
    const Case cases[] = {
        {"fit -1, checked object exists", 3, -1, 0, 5, 6, 5},
        {"fit -1, no such object", 8, -1, 0, 5, 6, 6},
        {"fit -1, no such object, no else", 8, -1, 0, 5, -1, 1},
        {"fit 2, checked in 2", 3, 2, 2, 5, 6, 5},
        {"fit 2, checked in 0", 3, 2, 0, 5, 6, 6},
        {"fit 2, checked in 0, no else", 3, 2, 0, 5, -1, 1},
        {"fit 2, no such object, else set", 8, 2, 0, 5, 6, 1},
    };
    for (const Case& c : cases) {
        Jump(0, c.checkID, c.fitState, c.suit, c.notSuit);
        stage->BaseDataMap[3].CurrentStateIndex = c.checkedState;
        Build();
        Turn(1, 1);
        EXPECT_EQ(Live(1), c.after) << c.what;
        group->Reset();
    }
}

TEST_F(JudgeJumpControllerTest, SuitMinusOneHidesTheOwnObject) {
    Jump(0, 3, -1, -1, 6);
    stage->ShowDataMap[1];
    Build();
    Turn(1, 1);
    EXPECT_EQ(Live(1), -1);
    EXPECT_FALSE(Obj(1)->activeSelf());
}

TEST_F(JudgeJumpControllerTest, JumpsRunDuringTheOpeningReplayAndEveryEntryIsEvaluated) {
    // The first entry turns object 1 to 5; the second (checked object in 0) still runs and turns it to 6.
    Jump(0, 3, 0, 5, -1);
    Jump(1, 3, 0, 6, -1);
    stage->BaseDataMap[1].CurrentStateIndex = 1;
    stage->JudgeJumpDataMap[1].CurrentStateIndex = 1;
    SetState(GameState::Preparing);
    Build()->OpenScene();
    EXPECT_EQ(Live(1), 6);
}

} // namespace
