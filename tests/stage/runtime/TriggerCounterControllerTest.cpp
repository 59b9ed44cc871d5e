// Counter changes: the six comparisons, how constraints combine, which change applies, the links the counter
// fires for the value it reached, and when nothing happens.
#include "stage/runtime/TriggerCounterController.h"
#include "stage/runtime/LinkSceneFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// Covers counter changes from single comparisons up to whole turns. The first two tests call the
// static Compare and ConditionHolds directly with values; the rest go through a scene, where
// turning object 1 runs its entries, an entry changes counter 7, and the value reached may turn
// object 2. The counter and the states live in the stage data the scene shares with the test, so
// results can be read there and carry over when the same data is built again.
ConstraintData C(const char* type, int value) {
    ConstraintData c;
    c.Type = type;
    c.Value = value;
    return c;
}

// The value is the left operand and the bound the right one, so ">" with 4 and 3 holds. The result
// is optional, which keeps an unknown text apart from a comparison that fails.
TEST(TriggerCounterCompare, EveryComparisonTextAgainstSmallerEqualAndGreaterValues) {
    struct Case {
        const char* type;
        bool less, equal, greater; // value 2, 3, 4 against 3
    };
    const Case cases[] = {{"=", false, true, false}, {"!=", true, false, true}, {">", false, false, true},
                          {"<", true, false, false}, {">=", false, true, true}, {"<=", true, true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(TriggerCounterController::Compare(c.type, 2, 3), c.less) << c.type;
        EXPECT_EQ(TriggerCounterController::Compare(c.type, 3, 3), c.equal) << c.type;
        EXPECT_EQ(TriggerCounterController::Compare(c.type, 4, 3), c.greater) << c.type;
    }
    // Texts must match exactly: neither swapped signs nor a leading space is accepted.
    for (const char* unknown : {"==", "", "=>", " ="})
        EXPECT_EQ(TriggerCounterController::Compare(unknown, 3, 3), std::nullopt) << unknown;
}

// The constraints are tested in list order against the value 3, and the order matters for Or. One
// that holds settles the result before a later unknown text is reached, but an unknown text met
// first makes the result false even though "= 3" would hold. An empty list holds under Or as well.
TEST(TriggerCounterCompare, ConstraintsCombineByAndOrAnyOtherValue) {
    struct Case {
        const char* what;
        std::vector<ConstraintData> constraints;
        ConstraintType combine;
        bool holds;
    };
    const Case cases[] = {
        {"empty list", {}, ConstraintType::And, true},
        {"empty list, Or", {}, ConstraintType::Or, true},
        {"single And that holds", {C("=", 3)}, ConstraintType::And, true},
        {"And, both hold", {C("=", 3), C("<", 5)}, ConstraintType::And, true},
        {"And, one fails", {C("=", 3), C(">", 5)}, ConstraintType::And, false},
        {"And with an unknown text", {C("=", 3), C("~", 3)}, ConstraintType::And, false},
        {"Or, only the last holds", {C(">", 5), C("<", 1), C(">=", 3)}, ConstraintType::Or, true},
        {"Or, none holds", {C(">", 5), C("<", 1)}, ConstraintType::Or, false},
        {"Or, unknown text after one that held", {C("=", 3), C("~", 3)}, ConstraintType::Or, true},
        {"Or, unknown text ends the evaluation", {C("~", 3), C("=", 3)}, ConstraintType::Or, false},
        {"other combination value", {C(">", 5)}, static_cast<ConstraintType>(7), true},
    };
    for (const Case& c : cases) {
        TriggerCounterData data;
        data.ConstraintDataList.assign(c.constraints.begin(), c.constraints.end());
        data.constraintType = c.combine;
        EXPECT_EQ(TriggerCounterController::ConditionHolds(data, 3), c.holds) << c.what;
    }
}

// Scene: object 1 changes counter 7 (starting at 3) when turned to 1; the counter's targets turn object 2 to
// the value reached (0, 2, 4 or 10).
class TriggerCounterControllerTest : public LinkSceneFixture {
protected:
    void SetUp() override {
        LinkSceneFixture::SetUp();
        AddObject(1);
        AddObject(2);
        CounterData& counter = stage->CounterDataMap[7];
        counter.CounterID = 7;
        counter.InitValue = 3;
        for (int value : {0, 2, 4, 10}) {
            CounterTriggerData target;
            target.TargetValue = value;
            TriggerOtherData link;
            link.TriggerID = 2;
            // The offset tells a fired link from an untouched object: reaching 0 turns object 2 to
            // 100, while state 0 means that nothing fired.
            link.TargetIndex = 100 + value;
            target.TriggerDataList.push_back(link);
            counter.CounterTriggerDataList.push_back(target);
        }
    }
    // An entry left at its other defaults has no constraints and adds its Value.
    TriggerCounterData& Entry(int index, int state = 1) {
        TriggerCounterData& e = stage->TriggerCounterDataMap[1].AllTriggerCounterDataMap[index];
        e.CounterID = 7;
        e.StateIndex = state;
        return e;
    }
    // The running value is kept in InitValue itself, so a change overwrites the starting value.
    int Counter() const { return stage->CounterDataMap[7].InitValue; }
    TriggerCounterController* Controller1() const { return Obj(1)->GetComponent<TriggerCounterController>(); }
};

// With the counter at 3, "= 3" and "> 5" under And fail, so the else change subtracts 1; the
// counter reaches 2 and object 2 goes to 102. A Reset ignores its Value of 5 and gives 0. Adding 2
// gives 5, which has no target, so object 2 stays in 0.
TEST_F(TriggerCounterControllerTest, ChosenChangeIsAppliedAndTheReachedValueFiresItsLinks) {
    struct Case {
        const char* what;
        std::vector<ConstraintData> constraints;
        ConstraintType combine;
        TriggerCounterType change;
        int value;
        TriggerCounterType elseChange;
        int elseValue;
        int counter;
        int object2; // live state of object 2 afterwards (0: no target fired)
    };
    const Case cases[] = {
        {"Or >= 3 holds: add 1",
         {C(">=", 3)},
         ConstraintType::Or,
         TriggerCounterType::Add,
         1,
         TriggerCounterType::Subtract,
         1,
         4,
         104},
        {"And = 3, < 5 hold: add 7",
         {C("=", 3), C("<", 5)},
         ConstraintType::And,
         TriggerCounterType::Add,
         7,
         TriggerCounterType::Subtract,
         1,
         10,
         110},
        {"And = 3, > 5 fails: else subtract 1",
         {C("=", 3), C(">", 5)},
         ConstraintType::And,
         TriggerCounterType::Add,
         7,
         TriggerCounterType::Subtract,
         1,
         2,
         102},
        {"empty list: reset",
         {},
         ConstraintType::And,
         TriggerCounterType::Reset,
         5,
         TriggerCounterType::Add,
         1,
         0,
         100},
        {"no target for the value",
         {},
         ConstraintType::Or,
         TriggerCounterType::Add,
         2,
         TriggerCounterType::Add,
         0,
         5,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stage data outlives each scene, so the counter and object 2 are put back by hand
        // before the next Build.
        stage->CounterDataMap[7].InitValue = 3;
        stage->BaseDataMap[2].CurrentStateIndex = 0;
        TriggerCounterData& e = Entry(0);
        e.ConstraintDataList.assign(c.constraints.begin(), c.constraints.end());
        e.constraintType = c.combine;
        e.triggerCounterType = c.change;
        e.Value = c.value;
        e.elseTriggerCounterType = c.elseChange;
        e.ElseValue = c.elseValue;
        Build();
        Turn(1, 1);
        EXPECT_EQ(Counter(), c.counter);
        EXPECT_EQ(Live(2), c.object2);
        // Takes this scene down before the next case builds another from the same pool.
        group->Reset();
    }
}

TEST_F(TriggerCounterControllerTest, ResetKeepsZeroInTheSceneDataNotTheStartingValue) {
    Entry(0).triggerCounterType = TriggerCounterType::Reset;
    Entry(1, 2).Value = 2;
    Build();
    Turn(1, 1);
    Turn(1, 2);
    // 3 is reset to 0 and then raised by 2. Going back to the starting value would give 5, which
    // has no target, and object 2 would not move.
    EXPECT_EQ(Counter(), 2);
    EXPECT_EQ(Live(2), 102);
}

TEST_F(TriggerCounterControllerTest, OutsideGamingNothingChangesAndTheStateIsNotRecorded) {
    Entry(0).Value = 1;
    Build();
    // Recorded while Gaming although no entry has state 5. It gives the loop a known value that a
    // wrongly recorded 1 would replace.
    Turn(1, 5);
    for (GameState state : {GameState::Pause, GameState::Preparing, GameState::Over}) {
        SetState(state);
        Turn(1, 1);
        EXPECT_EQ(Counter(), 3);
        // Reads this controller's own record; Live would read the BaseController's.
        EXPECT_EQ(Controller1()->CurrentState(), 5) << static_cast<int>(state);
    }
    SetState(GameState::Gaming);
    Turn(1, 1);
    EXPECT_EQ(Counter(), 4);
    EXPECT_EQ(Controller1()->CurrentState(), 1);
}

// Entry 0 makes 3 into 4, entry 1 is skipped for its unknown change, and entry 2 makes 14. Entry 3
// names a counter that doesn't exist and ends the walk, so entry 4 never adds its 100.
TEST_F(TriggerCounterControllerTest, MissingCounterEndsTheTurnButAnUnknownChangeOnlySkipsItsEntry) {
    Entry(0).Value = 1;
    Entry(1).triggerCounterType = static_cast<TriggerCounterType>(9);
    Entry(2).Value = 10;
    Entry(3).CounterID = 99;
    Entry(4).Value = 100;
    Build();
    Turn(1, 1);
    EXPECT_EQ(Counter(), 14);
    // Ending early doesn't shorten the list: it still holds the five entries of state 1.
    EXPECT_EQ(Controller1()->dataList.size(), 5u);
}

TEST_F(TriggerCounterControllerTest, LinkBackToTheOwnObjectDuringTheWalkLeavesTheTurnIntact) {
    // Reaching 4 turns object 1 to 2, whose entry adds 6 more (10); the outer turn's second entry adds 1.
    TriggerOtherData& link =
        std::next(stage->CounterDataMap[7].CounterTriggerDataList.begin(), 2)->TriggerDataList.front();
    link.TriggerID = 1;
    link.TargetIndex = 2;
    Entry(0).Value = 1;
    Entry(1).Value = 1;
    Entry(2, 2).Value = 6;
    Build();
    Turn(1, 1);
    // A nested turn that upset the outer walk would lose entry 1 and leave the counter at 10.
    EXPECT_EQ(Counter(), 11);
    // The nested turn comes later than the outer one, and the outer turn must not write its own
    // state 1 over it when it resumes.
    EXPECT_EQ(Live(1), 2);
}

} // namespace
