// Timeline rules of tweens and sequences, driven straight through a TweenManager with exact deltas.
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

class EaseTable : public ::testing::TestWithParam<EasePoint> {};

TEST_P(EaseTable, MatchesCurve) {
    const EasePoint& p = GetParam();
    EXPECT_NEAR(EvaluateEase(p.ease, p.t), p.expected, 1e-4f);
}

// The in and out forms mirror each other, out(t) = 1 - in(1 - t): InBack gives -0.0877 at 0.5 and
// OutBack 1.0877. Back curves leave 0..1 between their ends, so the time is clamped but not the
// result. InQuad at -1 would square to 1 without the clamp, hence the expected 0.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTable,
    ::testing::Values(EasePoint{Ease::Linear, 0.25f, 0.25f}, EasePoint{Ease::InSine, 0.5f, 0.29289f},
                      EasePoint{Ease::OutSine, 0.5f, 0.70711f}, EasePoint{Ease::InOutSine, 0.25f, 0.14645f},
                      EasePoint{Ease::InQuad, 0.5f, 0.25f}, EasePoint{Ease::OutQuad, 0.5f, 0.75f},
                      EasePoint{Ease::InOutQuad, 0.25f, 0.125f}, EasePoint{Ease::InOutQuad, 0.75f, 0.875f},
                      EasePoint{Ease::InCubic, 0.5f, 0.125f}, EasePoint{Ease::OutCubic, 0.5f, 0.875f},
                      EasePoint{Ease::InOutCubic, 0.25f, 0.0625f}, EasePoint{Ease::InQuart, 0.5f, 0.0625f},
                      EasePoint{Ease::OutQuart, 0.5f, 0.9375f}, EasePoint{Ease::InOutQuart, 0.75f, 0.96875f},
                      EasePoint{Ease::InBack, 0.5f, -0.0876975f}, EasePoint{Ease::OutBack, 0.5f, 1.0876975f},
                      EasePoint{Ease::InOutBack, 0.25f, -0.0996818f},
                      EasePoint{Ease::InOutBack, 0.75f, 1.0996818f},
                      // Ends are exact and times outside 0..1 are clamped.
                      EasePoint{Ease::OutBack, 1.0f, 1.0f}, EasePoint{Ease::InBack, 0.0f, 0.0f},
                      EasePoint{Ease::InOutSine, 1.5f, 1.0f}, EasePoint{Ease::InQuad, -1.0f, 0.0f}));

// A float cell animated by tweens.
struct Cell {
    float value = 0.0f;
};

// The tween reads and writes the cell through captured references, so the cell must outlive every
// update of the tween.
std::shared_ptr<ValueTween<float>> MakeTween(Cell& cell, float to, float duration, Ease ease = Ease::Linear) {
    return std::make_shared<ValueTween<float>>(
        [&cell] { return cell.value; }, [&cell](const float& v) { cell.value = v; }, to, duration, ease);
}

class TweenTimeline : public ::testing::Test {
protected:
    // Adds a linear tween of `cell` to `to` over `duration`, logging its completion as `name`.
    std::shared_ptr<ValueTween<float>> Add(Cell& cell, float to, float duration, std::string name = "") {
        auto t = MakeTween(cell, to, duration);
        t->SetTarget(&cell);
        if (!name.empty()) t->SetOnComplete([this, name] { log.push_back(name); });
        manager.Add(t);
        return t;
    }
    // Passes the same delta as scaled and real time; tests that need the two to differ call Update
    // themselves.
    void Step(double dt, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            manager.Update(dt, dt);
    }

    TweenManager manager;
    std::vector<std::string> log;
};

TEST_F(TweenTimeline, ProgressesFromTheValueAtItsFirstUpdate) {
    Cell cell{10.0f};
    Add(cell, 20.0f, 1.0f);
    cell.value = 0.0f; // changed before the tween's first update: that is its start
    Step(0.25);
    EXPECT_FLOAT_EQ(cell.value, 5.0f);
    Step(0.25);
    EXPECT_FLOAT_EQ(cell.value, 10.0f);
}

// 0.1f widens to slightly more than 0.1, so ten steps reach just past 1 second while nine stay
// near 0.9. The three further steps must not run the callback again.
TEST_F(TweenTimeline, TenSteppedTenthsCompleteAOneSecondTweenExactlyOnce) {
    Cell cell;
    auto t = Add(cell, 100.0f, 1.0f, "done");
    Step(0.1f, 9);
    EXPECT_TRUE(log.empty());
    Step(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_FLOAT_EQ(cell.value, 100.0f);
    EXPECT_TRUE(t->completed());
    Step(0.1f, 3);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

// Creating the tween runs nothing, but an update with both deltas at zero must still write the end
// value and complete.
TEST_F(TweenTimeline, ZeroDurationCompletesOnTheNextUpdateEvenAtTimeScaleZero) {
    Cell cell;
    Add(cell, 7.0f, 0.0f, "zero");
    EXPECT_TRUE(log.empty());
    manager.Update(0.0, 0.0);
    EXPECT_EQ(log, std::vector<std::string>{"zero"});
    EXPECT_FLOAT_EQ(cell.value, 7.0f);
}

// The start value is read when the delay ends, not when it begins: the 2 set midway is the start,
// and half of the way from 2 to 3 is 2.5.
TEST_F(TweenTimeline, DelayHoldsTheStartUntilItPasses) {
    Cell cell{1.0f};
    auto t = Add(cell, 3.0f, 1.0f);
    t->SetDelay(0.5f);
    Step(0.25);
    cell.value = 2.0f;
    Step(0.25); // delay just over: starts from 2
    EXPECT_FLOAT_EQ(cell.value, 2.0f);
    Step(0.5);
    EXPECT_FLOAT_EQ(cell.value, 2.5f);
}

TEST_F(TweenTimeline, TimeScaleZeroHoldsScaledTweensButNotRealTimeOnes) {
    Cell scaled, real;
    Add(scaled, 10.0f, 1.0f);
    Add(real, 10.0f, 1.0f)->SetIgnoreTimeScale(true);
    manager.Update(0.0, 0.5);
    EXPECT_FLOAT_EQ(scaled.value, 0.0f);
    EXPECT_FLOAT_EQ(real.value, 5.0f);
}

TEST_F(TweenTimeline, SpeedScalesTheTweensOwnTime) {
    Cell cell;
    auto t = Add(cell, 10.0f, 1.0f);
    t->SetSpeed(0.0f);
    Step(0.5);
    EXPECT_FLOAT_EQ(cell.value, 0.0f);
    t->SetSpeed(2.0f);
    Step(0.25);
    EXPECT_FLOAT_EQ(cell.value, 5.0f);
}

struct LoopCase {
    // -1 loops without end, and 0 plays once, like 1.
    int loops;
    double stepped;
    float expected;
    bool complete;
};

class TweenLoops : public TweenTimeline, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, RestartFromTheStartValueEachLoop) {
    const LoopCase& c = GetParam();
    Cell cell;
    auto t = Add(cell, 10.0f, 1.0f, "end");
    t->SetLoops(c.loops);
    for (double done = 0.0; done < c.stepped - 1e-9; done += 0.25)
        Step(0.25);
    EXPECT_NEAR(cell.value, c.expected, 1e-4f);
    EXPECT_EQ(t->completed(), c.complete);
    EXPECT_EQ(log.size(), c.complete ? 1u : 0u);
}

// 1.25 seconds is a quarter into the second loop, hence 2.5. On a loop boundary the value depends
// on whether loops remain: the endless tween at 100 seconds shows the start value 0 of its next
// loop, while a finished one rests at 10.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops,
                         ::testing::Values(LoopCase{2, 1.25, 2.5f, false}, LoopCase{2, 2.0, 10.0f, true},
                                           LoopCase{3, 2.5, 5.0f, false}, LoopCase{-1, 7.75, 7.5f, false},
                                           LoopCase{-1, 100.0, 0.0f, false}, LoopCase{0, 1.0, 10.0f, true}));

TEST_F(TweenTimeline, CompletionCallbacksRunInCreationOrder) {
    Cell a, b, c;
    Add(c, 1.0f, 0.5f, "first");
    Add(a, 1.0f, 0.2f, "second");
    Add(b, 1.0f, 0.5f, "third");
    Step(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
}

// Killing without completing leaves the cell where it was and runs no callback. Killing with
// completion works even before the first update: faded jumps to 4 and logs at once.
TEST_F(TweenTimeline, KillByTargetWithAndWithoutCompleting) {
    Cell moved, faded, other;
    Add(moved, 10.0f, 1.0f, "moved");
    Add(moved, 20.0f, 1.0f, "moved2");
    Add(other, 10.0f, 1.0f, "other");
    Step(0.5);
    EXPECT_EQ(manager.Kill(&moved, false), 2);
    EXPECT_TRUE(log.empty());
    // The second tween started after the first had written 5 this frame: 5 + (20 - 5) / 2.
    EXPECT_NEAR(moved.value, 12.5f, 1e-4f);

    Add(faded, 4.0f, 1.0f, "faded");
    EXPECT_EQ(manager.Kill(&faded, true), 1);
    EXPECT_EQ(log, std::vector<std::string>{"faded"});
    EXPECT_FLOAT_EQ(faded.value, 4.0f);

    Step(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"faded", "other"}));
    EXPECT_EQ(manager.Kill(&moved), 0);
}

// The outer kill is still going when b's callback starts another on the same target. Each tween
// must complete just once, with b not entering its own callback again and c still coming after b.
TEST_F(TweenTimeline, KillCompletingRunsCallbacksInCreationOrderAndToleratesReentry) {
    Cell cell;
    Add(cell, 1.0f, 1.0f, "a");
    auto b = Add(cell, 2.0f, 1.0f);
    b->SetOnComplete([this, &cell] {
        log.push_back("b");
        manager.Kill(&cell, true); // re-entrant kill from inside a completion
    });
    Add(cell, 3.0f, 1.0f, "c");
    manager.Kill(&cell, true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(manager.ActiveCount(), 0);
}

// The follow-up has no duration, so it would complete within the same update if the manager picked
// it up at once; the empty log shows that it waits.
TEST_F(TweenTimeline, ATweenCreatedInACallbackStartsNextUpdate) {
    Cell cell;
    auto first = Add(cell, 1.0f, 0.5f);
    first->SetOnComplete([this, &cell] { Add(cell, 0.0f, 0.0f, "follow-up"); });
    Step(0.5);
    EXPECT_TRUE(log.empty());
    Step(0.0);
    EXPECT_EQ(log, std::vector<std::string>{"follow-up"});
}

TEST_F(TweenTimeline, KillingALaterTweenInACallbackStopsIt) {
    Cell a, b;
    auto first = Add(a, 1.0f, 0.5f, "a");
    Add(b, 1.0f, 0.5f, "b");
    // Replaces the callback set by Add, so "a" is logged once. Both tweens are due in this update,
    // and b is killed before its turn, so its value stays unwritten.
    first->SetOnComplete([this, &b] {
        log.push_back("a");
        manager.Kill(&b);
    });
    Step(0.5);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_FLOAT_EQ(b.value, 0.0f);
}

// The alive check has to come before the setter: once it returns false, the cell keeps its 5, the
// completion is skipped and the tween leaves the manager.
TEST_F(TweenTimeline, DeadTargetIsDroppedWithoutTouchingIt) {
    Cell cell;
    bool alive = true;
    auto t = Add(cell, 10.0f, 1.0f, "done");
    t->SetAlive([&alive] { return alive; });
    Step(0.5);
    alive = false;
    Step(0.5);
    EXPECT_FLOAT_EQ(cell.value, 5.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(manager.ActiveCount(), 0);
}

class SequenceTimeline : public TweenTimeline {
protected:
    std::shared_ptr<SequenceCore> NewSequence() {
        auto s = std::make_shared<SequenceCore>();
        manager.Add(s);
        return s;
    }
};

// Join starts with the last appended item, and Insert takes an absolute time. The log follows the
// timeline, not the order of the calls: b at 0.5, d at 0.75, a at 1, cb at 1.5. Child c completes
// before the sequence that it ends.
TEST_F(SequenceTimeline, AppendJoinIntervalCallbackAndInsertPlaceItemsOnTheTimeline) {
    Cell a, b, c, d;
    auto seq = NewSequence();
    seq->Append(Add(a, 10.0f, 1.0f, "a"));                // 0..1
    seq->Join(Add(b, 10.0f, 0.5f, "b"));                  // 0..0.5
    seq->AppendInterval(0.5);                             // 1..1.5
    seq->AppendCallback([this] { log.push_back("cb"); }); // at 1.5
    seq->Append(Add(c, 10.0f, 1.0f, "c"));                // 1.5..2.5
    seq->Insert(0.25, Add(d, 10.0f, 0.5f, "d"));          // 0.25..0.75
    seq->SetOnComplete([this] { log.push_back("seq"); });
    EXPECT_FLOAT_EQ(seq->duration(), 2.5f);
    EXPECT_EQ(manager.ActiveCount(), 1); // children belong to the sequence

    Step(0.5);
    EXPECT_FLOAT_EQ(a.value, 5.0f);
    EXPECT_FLOAT_EQ(b.value, 10.0f);
    EXPECT_FLOAT_EQ(d.value, 5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    Step(0.25, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "d", "a", "cb"}));
    EXPECT_NEAR(c.value, 0.0f, 1e-4f);
    Step(0.5);
    EXPECT_FLOAT_EQ(c.value, 5.0f);
    Step(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "d", "a", "cb", "c", "seq"}));
}

// The value is 1.1 at three different places: halfway up at 0.25, halfway down at 0.75 and halfway
// up again at 1.25. Three more seconds pass three more loop ends, so the count goes from 1 to 4.
TEST_F(SequenceTimeline, RestartLoopsRewindChildrenAndRepeatCallbacks) {
    Cell scale{1.0f};
    auto seq = NewSequence();
    seq->Append(Add(scale, 1.2f, 0.5f));
    seq->Append(Add(scale, 1.0f, 0.5f));
    seq->AppendCallback([this] { log.push_back("loop"); });
    seq->SetLoops(-1);
    Step(0.25);
    EXPECT_NEAR(scale.value, 1.1f, 1e-5f);
    Step(0.5);
    EXPECT_NEAR(scale.value, 1.1f, 1e-5f);
    Step(0.5); // 1.25: second loop, a quarter in
    EXPECT_NEAR(scale.value, 1.1f, 1e-5f);
    EXPECT_EQ(log.size(), 1u);
    Step(1.0, 3);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_TRUE(seq->active());
}

// Three loops of 0.5 seconds need 1.5, so one step of 10 passes them all. The loops must be played
// through one by one; a jump to the final position would lose ticks.
TEST_F(SequenceTimeline, ALargeStepStillRunsEveryLoopsCallbacks) {
    auto seq = NewSequence();
    seq->AppendInterval(0.5);
    seq->AppendCallback([this] { log.push_back("tick"); });
    seq->SetLoops(3);
    seq->SetOnComplete([this] { log.push_back("end"); });
    Step(10.0);
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick", "tick", "end"}));
}

TEST_F(SequenceTimeline, KillCompletingFinishesEveryChild) {
    Cell a, b;
    auto seq = NewSequence();
    seq->Append(Add(a, 10.0f, 1.0f, "a"));
    seq->Append(Add(b, 10.0f, 1.0f, "b"));
    // The address of log serves just as a key, distinct from the cells its children use. Kill
    // counts the sequence as 1 and completes its children first, including b, which has not
    // started.
    seq->SetTarget(&log);
    seq->SetOnComplete([this] { log.push_back("seq"); });
    Step(0.5);
    EXPECT_EQ(manager.Kill(&log, true), 1);
    EXPECT_FLOAT_EQ(a.value, 10.0f);
    EXPECT_FLOAT_EQ(b.value, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "seq"}));
}

// Once a sequence owns a child, Kill by the child's target finds 0 and a second Append returns
// false, yet the child keeps playing in the first sequence.
TEST_F(SequenceTimeline, ChildrenAreNotKilledByTheirTargetAndCannotJoinTwice) {
    Cell cell;
    auto seq = NewSequence();
    auto child = Add(cell, 10.0f, 1.0f);
    EXPECT_TRUE(seq->Append(child));
    auto other = NewSequence();
    EXPECT_FALSE(other->Append(child));
    EXPECT_EQ(manager.Kill(&cell), 0);
    Step(0.5);
    EXPECT_FLOAT_EQ(cell.value, 5.0f);
}

// Both callbacks sit at time 0 and are due in the same step, so the sequence has to notice the
// kill between them.
TEST_F(SequenceTimeline, ACallbackKillingItsSequenceStopsTheRest) {
    Cell cell;
    auto seq = NewSequence();
    seq->SetTarget(&cell);
    seq->AppendCallback([this, &cell] {
        log.push_back("first");
        manager.Kill(&cell);
    });
    seq->AppendCallback([this] { log.push_back("second"); });
    Step(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}

// Half a second in, the ease maps 0.5 to 0.25 of the timeline, and the linear child then reads
// 0.25.
TEST_F(SequenceTimeline, SequenceEaseShapesTheWholeTimeline) {
    Cell cell;
    auto seq = NewSequence();
    seq->Append(Add(cell, 1.0f, 1.0f));
    seq->SetEase(Ease::InQuad);
    Step(0.5);
    EXPECT_NEAR(cell.value, 0.25f, 1e-5f);
}

} // namespace

namespace {

// A zero scaled delta must not rewrite the value, so the 42 survives the pause. Once time moves,
// the tween goes on from its own progress and original start: 0.75 of the way from 0 to 10 is 7.5.
TEST(TweenHeldClock, LeavesValuesSetWhileHeldAlone) {
    TweenManager manager;
    float value = 0.0f;
    auto t = std::make_shared<ValueTween<float>>(
        [&value] { return value; }, [&value](const float& v) { value = v; }, 10.0f, 1.0f, Ease::Linear);
    manager.Add(t);
    manager.Update(0.5, 0.5);
    EXPECT_FLOAT_EQ(value, 5.0f);
    value = 42.0f; // moved by hand while the game is paused
    manager.Update(0.0, 0.5);
    EXPECT_FLOAT_EQ(value, 42.0f);
    manager.Update(0.25, 0.25);
    EXPECT_FLOAT_EQ(value, 7.5f);
}

} // namespace
