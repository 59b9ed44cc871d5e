// Timed states on the manual clock: the delay runs on real time (also at time scale 0), a turn restarts or
// cancels it, and a removed controller leaves nothing pending.
#include "stage/runtime/TimeCtrlController.h"
#include "core/timer/Timer.h"
#include "engine/Time.h"
#include "stage/runtime/LinkSceneFixture.h"

namespace {

// Checks when a timed state moves on by stepping 60 frames to the second and reading the live
// state shortly before and after the expected moment. The fixture gives object 1 two delays: state
// 1 leads to 2 after 2 s, and state 3 leads to 4 after 0.5 s. Other states have no delay.
constexpr int kSecond = 60;

class TimeCtrlControllerTest : public LinkSceneFixture {
protected:
    void SetUp() override {
        LinkSceneFixture::SetUp();
        AddObject(1);
        Timed(1, 2.0f, 2);
        Timed(3, 0.5f, 4);
        Vantrel::Timer::S();
        app.Step();
    }
    void TearDown() override {
        // The time scale is global and would carry over into later tests.
        Engine::Time::setTimeScale(1.0f);
        LinkSceneFixture::TearDown();
    }
    void Timed(int state, float seconds, int target) {
        TimeCtrlData& d = stage->TimeCtrlDataMap[1].AllTimeCtrlDataMap[state];
        d.StateIndex = state;
        d.DuringTime = seconds;
        d.TargetState = target;
    }
    TimeCtrlController* Timer1() const { return Obj(1)->GetComponent<TimeCtrlController>(); }
};

TEST_F(TimeCtrlControllerTest, DelayElapsesOnRealTimeWhileTheTimeScaleIsZero) {
    Build();
    Engine::Time::setTimeScale(0.0f);
    Turn(1, 1);
    // A timeIndex of -1 means that no delay is pending.
    EXPECT_NE(Timer1()->timeIndex, -1);
    // The delay is 120 steps: at 114 it must still run, at 122 it must be over. The margin keeps
    // the test off the exact frame.
    app.Step(kSecond * 2 - 6);
    EXPECT_EQ(Live(1), 1);
    app.Step(8);
    EXPECT_EQ(Live(1), 2);
    EXPECT_EQ(Timer1()->timeIndex, -1);
}

TEST_F(TimeCtrlControllerTest, TurnBeforeTheEndRestartsOrCancelsTheDelay) {
    Build();
    Turn(1, 1);
    app.Step(kSecond);
    Turn(1, 3);
    app.Step(kSecond / 2 + 3);
    EXPECT_EQ(Live(1), 4) << "the new state's own delay";
    // State 1's delay would have ended at step 120. This runs to step 213, and state 4 has no
    // delay that could move the object on.
    app.Step(kSecond * 2);
    EXPECT_EQ(Live(1), 4) << "the interrupted delay never completes";

    Turn(1, 1);
    app.Step(kSecond);
    // State 7 has no entry, so the turn cancels the running delay and starts none.
    Turn(1, 7);
    EXPECT_EQ(Timer1()->timeIndex, -1);
    app.Step(kSecond * 2);
    EXPECT_EQ(Live(1), 7);
}

TEST_F(TimeCtrlControllerTest, ReplayRestartsTheFullDelayOfTheRecordedState) {
    stage->BaseDataMap[1].CurrentStateIndex = 1;
    stage->TimeCtrlDataMap[1].CurrentStateIndex = 1;
    Build();
    app.Step(kSecond * 3);
    EXPECT_EQ(Live(1), 1) << "nothing runs before the scene opens";
    group->OpenScene();
    // The 180 steps before opening must not count, so the full 120 begin here.
    app.Step(kSecond * 2 - 6);
    EXPECT_EQ(Live(1), 1);
    app.Step(8);
    EXPECT_EQ(Live(1), 2);
}

TEST_F(TimeCtrlControllerTest, RemovedControllerCancelsItsTimer) {
    Build();
    Turn(1, 1);
    const int pending = Timer1()->timeIndex;
    // The final check accepts a missing item, so without this it would also pass if no timer had
    // ever started.
    ASSERT_NE(Vantrel::Timer::TimeItem::GetTimeItemByID(pending), nullptr);
    group->Reset();
    app.Step(kSecond * 3);
    const Vantrel::Timer::TimeItem* item = Vantrel::Timer::TimeItem::GetTimeItemByID(pending);
    EXPECT_TRUE(item == nullptr || item->callback() == nullptr);
}

} // namespace
