// Tweens on the manual clock: completion turns the object on and records the end result as the new state's
// transform or visibility entry (only when it has none), scale and alpha entries, and a turn cutting a tween.
#include "stage/runtime/TweenController.h"
#include "engine/Image.h"
#include "engine/Transform.h"
#include "stage/runtime/LinkSceneFixture.h"
#include "stage/runtime/PosController.h"
#include "stage/runtime/ShowController.h"

namespace {

// A count of frames, not a time: at 60 frames to the second, Step(kSecond / 2) reaches the middle
// of a default tween and Step(kSecond + 2) goes two frames past its end.
constexpr int kSecond = 60;

class TweenControllerTest : public LinkSceneFixture {
protected:
    void SetUp() override {
        LinkSceneFixture::SetUp();
        AddObject(1);
        // Neither value is the usual default, so a test can tell whether a recorded entry carries
        // over the parts of the transform that its tween left alone.
        PosChangeData& start = stage->PosDataMap[1].AllPosDataMap[0];
        start.Rotation = {0, 0, 30};
        start.Scale = {1.5f, 1.5f, 1};
        // Indexing is enough to create an empty visibility table for the object; no state has an
        // entry in it yet.
        stage->ShowDataMap[1];
    }
    // Puts a tween on state 1 that leads to state 2 and asks for the end result to be recorded.
    // Call it before Start, which builds the scene. The reference points into the stage data, so a
    // test can adjust single fields or read back what the run changed.
    TweenData& Tween(int index, TweenType type, ArrVector3 end, float seconds = 1.0f) {
        TweenData& t = stage->TweenDataMap[1].AllTweenDataMap[index];
        t.tweenType = type;
        t.EndVec = end;
        t.DuringTime = seconds;
        t.StateIndex = 1;
        t.SelfState = 2;
        t.MakeNewTRS = true;
        return t;
    }
    Engine::Transform* T() const { return Obj(1)->transform(); }
    // Builds the scene, places the object at its state 0 and turns it to 1.
    void Start() {
        Build();
        Turn(1, 0);
        Turn(1, 1);
    }
};

TEST_F(TweenControllerTest, MoveCompletesIntoTheFollowUpStateAndRecordsItsTransform) {
    Tween(0, TweenType::Position, {100, 0, 0});
    Start();
    app.Step(kSecond / 2);
    EXPECT_EQ(Live(1), 1);
    // Together 30 + 32 = 62 frames, two more than the tween takes.
    app.Step(kSecond / 2 + 2);
    EXPECT_EQ(Live(1), 2);
    const auto& entries = stage->PosDataMap[1].AllPosDataMap;
    ASSERT_TRUE(entries.contains(2));
    const PosChangeData& made = entries.find(2)->second;
    EXPECT_EQ(made.Position, ArrVector3(100, 0, 0));
    // A move supplies only the position; rotation and scale come from the state 0 entry the object
    // was placed with.
    EXPECT_EQ(made.Rotation, ArrVector3(0, 0, 30));
    EXPECT_EQ(made.Scale, ArrVector3(1.5f, 1.5f, 1));
    EXPECT_EQ(made.StateIndex, 2);
    EXPECT_EQ(Obj(1)->GetComponent<PosController>()->CurrentState(), 2);

    // A later replay places the object where the tween left it.
    T()->SetLocalPosition({});
    GameExension::Turn2AllSelfComState(Obj(1));
    EXPECT_EQ(T()->localPosition(), Engine::Vec3(100, 0, 0));
}

TEST_F(TweenControllerTest, ExistingEntryOfTheFollowUpStateIsKeptAndTheObjectJumpsToIt) {
    stage->PosDataMap[1].AllPosDataMap[2].Position = {-40, 25, 0};
    Tween(0, TweenType::Position, {100, 0, 0});
    Start();
    app.Step(kSecond + 2);
    EXPECT_EQ(Live(1), 2);
    // The tween ended at 100, yet neither the entry nor the object keeps that value: the existing
    // entry wins on both sides.
    EXPECT_EQ(stage->PosDataMap[1].AllPosDataMap.find(2)->second.Position, ArrVector3(-40, 25, 0));
    EXPECT_EQ(T()->localPosition(), Engine::Vec3(-40, 25, 0));
}

TEST_F(TweenControllerTest, RotationIsRecordedInDegreesWithinOneTurn) {
    Tween(0, TweenType::Rotate, {0, 0, 450}).RotateMode = 1;
    Start();
    app.Step(kSecond + 2);
    ASSERT_TRUE(stage->PosDataMap[1].AllPosDataMap.contains(2));
    const ArrVector3 r = stage->PosDataMap[1].AllPosDataMap.find(2)->second.Rotation;
    // 450 degrees is one full turn and 90 more, so 450 - 360 = 90 is recorded.
    EXPECT_NEAR(r.Z, 90, 1e-3);
}

TEST_F(TweenControllerTest, ScaleWithZeroZBecomesOneInTheDataAndOnTheObject) {
    TweenData& t = Tween(0, TweenType::Scale, {2, 2, 0});
    Start();
    // The reference shows the stage data itself: its zero Z is already 1 before the test steps a
    // frame.
    EXPECT_EQ(t.EndVec, ArrVector3(2, 2, 1));
    app.Step(kSecond + 2);
    EXPECT_EQ(T()->localScale(), Engine::Vec3(2, 2, 1));
    EXPECT_EQ(stage->PosDataMap[1].AllPosDataMap.find(2)->second.Scale, ArrVector3(2, 2, 1));
}

TEST_F(TweenControllerTest, FadeRecordsAVisibilityEntryForTheFollowUpState) {
    struct Case {
        float alpha;
        bool shown;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        // The first round leaves an entry for state 2, and an existing entry is kept, so without
        // this the second round would check the old one.
        stage->ShowDataMap[1].AllShowDataMap.erase(2);
        // The alpha travels in X of the end vector: 0 must record a hidden entry, 1 a shown one.
        Tween(0, TweenType::DoAlpha, {c.alpha, 0, 0});
        Start();
        app.Step(kSecond + 2);
        EXPECT_EQ(Live(1), 2);
        const auto& shows = stage->ShowDataMap[1].AllShowDataMap;
        ASSERT_TRUE(shows.contains(2));
        EXPECT_EQ(shows.find(2)->second.Show, c.shown);
        EXPECT_FLOAT_EQ(Obj(1)->GetComponent<Engine::Image>()->color().a, c.alpha);
        group->Reset();
    }
}

// The flag governs the recording alone; the object still turns on to state 2.
TEST_F(TweenControllerTest, WithoutMakeNewTRSNothingIsRecorded) {
    Tween(0, TweenType::Position, {100, 0, 0}).MakeNewTRS = false;
    Start();
    app.Step(kSecond + 2);
    EXPECT_EQ(Live(1), 2);
    EXPECT_FALSE(stage->PosDataMap[1].AllPosDataMap.contains(2));
}

TEST_F(TweenControllerTest, TurnDuringTheMoveStopsItWhereItIs) {
    Tween(0, TweenType::Position, {100, 0, 0});
    Start();
    app.Step(kSecond / 2);
    // State 5 has no tween and no transform entry here, so only a tween that was left running
    // could still move the object.
    Turn(1, 5);
    const Engine::Vec3 cut = T()->localPosition();
    EXPECT_GT(cut.x, 0);
    EXPECT_LT(cut.x, 100);
    app.Step(kSecond * 2);
    EXPECT_EQ(T()->localPosition(), cut);
    EXPECT_EQ(Live(1), 5);
    EXPECT_FALSE(stage->PosDataMap[1].AllPosDataMap.contains(2));
}

TEST_F(TweenControllerTest, FirstTweenToCompleteTurnsAndTheOthersOfTheStateAreKilled) {
    // The move would need 120 frames and lead to state 3. The scale ends after 60 and leads to
    // state 2, which cuts the move about halfway. The later 120 frames would let a surviving move
    // finish and show up as state 3 or a changed position.
    Tween(0, TweenType::Position, {100, 0, 0}, 2.0f).SelfState = 3;
    Tween(1, TweenType::Scale, {3, 3, 1}, 1.0f);
    Start();
    app.Step(kSecond + 2);
    EXPECT_EQ(Live(1), 2);
    const Engine::Vec3 at = T()->localPosition();
    app.Step(kSecond * 2);
    EXPECT_EQ(Live(1), 2);
    EXPECT_EQ(T()->localPosition(), at);
}

} // namespace
