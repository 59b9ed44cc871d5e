/*
 * Tests Timer, which keeps delayed and repeating callbacks in two heaps, one for scaled time and
 * one for real time, sorted by due time. Post2Scale and Post2Really return an id, through which
 * Cancel and GetTimeItemByID find the item later. A pass in each frame updates the stored clocks,
 * then fires what is due, real time first. Cancel only marks an item, which leaves its heap in a
 * later pass. The manual clock makes due times exact, and the fired list records names, counts and
 * order.
 */
#include "core/timer/Timer.h"

#include "core/life/Lifetime.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

using Vantrel::Timer;

namespace {

// A headless App on the manual clock; the timer's pass runs inside each stepped frame. The fixture owns the
// callbacks it posts.
class TimerTest : public testing::Test, public Vantrel::Lifetime {
protected:
    TimerTest() : app(Options()) {}

    static Engine::AppOptions Options() {
        Engine::AppOptions options;
        options.headless = true;
        options.manualClock = true;
        return options;
    }

    Timer& timer() { return Timer::S(); }
    void Step(double dt) { app.StepFrame(dt); }

    // A callback recording "name:count".
    Timer::TimerCallback Record(std::string name) {
        // The name is captured by value because the callback runs in a later Step, after the
        // parameter is gone.
        return [this, name](int count) { fired.push_back(name + ":" + std::to_string(count)); };
    }

    Engine::App app;
    std::vector<std::string> fired;
};

using Strings = std::vector<std::string>;

TEST_F(TimerTest, CreationReadsTheClocks) {
    // Time passes before the timer is first read, so its clocks have to show 0.5 and not start at
    // 0.
    Step(0.5);
    EXPECT_EQ(timer().currentScaleTime(), 0.5f);
    EXPECT_EQ(timer().currentUnScaleTime(), 0.5f);
}

TEST_F(TimerTest, OneShotFiresOnlyOnceTheClockIsStrictlyPastItsDueTime) {
    struct Case {
        bool real;
        float delay;
        std::vector<double> steps;
        std::vector<int> firedAfterStep; // the step index after which it has fired, -1 never
    };
    // With a delay of 0.5 and steps of 0.25 the clock equals the due time after the second step,
    // which is not enough; the third takes it to 0.75 and fires. For the same reason a delay of 0
    // does not fire on a step of 0.
    const Case cases[] = {
        {false, 0.5f, {0.25, 0.25, 0.25}, {-1, -1, 0}},
        {true, 0.5f, {0.25, 0.25, 0.25}, {-1, -1, 0}},
        {false, 0.0f, {0.0, 0.25}, {-1, 0}},
        {true, 1.0f, {2.0, 1.0}, {0, 0}},
    };
    for (const auto& c : cases) {
        fired.clear();
        const int id = c.real ? timer().Post2Really(this, Record("x"), c.delay)
                              : timer().Post2Scale(this, Record("x"), c.delay);
        EXPECT_GT(id, 0);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            Step(c.steps[i]);
            EXPECT_EQ(fired.size(), c.firedAfterStep[i] == -1 ? 0u : 1u) << "step " << i;
        }
        // A one-shot that has fired is gone from the id lookup, so there is nothing left to
        // cancel.
        EXPECT_FALSE(timer().Cancel(id));
    }
}

TEST_F(TimerTest, DelayCountsFromTheStoredClockNotTheLiveOne) {
    // Moves the clock to 1.0, so the outer callback is due at 1.25 and fires when the next step
    // reaches 1.5.
    Step(1.0);
    timer().Post2Scale(
        this,
        [&](int) {
            // Posted while the pass runs: counts from this pass's clock, fires in the next pass at the
            // earliest.
            timer().Post2Scale(this, Record("inner"), 0.0f);
            fired.push_back("outer");
        },
        0.25f);
    Step(0.5);
    EXPECT_EQ(fired, (Strings{"outer"}));
    // The inner one is due at 1.5, and a step of 0 leaves the clock exactly there. The following
    // 0.01 takes it past.
    Step(0.0);
    EXPECT_EQ(fired, (Strings{"outer"}));
    Step(0.01);
    EXPECT_EQ(fired, (Strings{"outer", "inner:1"}));
}

TEST_F(TimerTest, RealTimeFiresBeforeScaledAndKeepsRunningWhileScaledTimeStops) {
    timer().Post2Scale(this, Record("scaled"), 0.5f);
    timer().Post2Really(this, Record("real"), 0.5f);
    Step(1.0);
    // The scaled callback was posted first, yet the real one leads, because the order between the
    // heaps does not depend on posting.
    EXPECT_EQ(fired, (Strings{"real:1", "scaled:1"}));

    fired.clear();
    timer().Post2Scale(this, Record("scaled"), 0.5f);
    timer().Post2Really(this, Record("real"), 0.5f);
    // The scaled clock stops at 1.0 with its item due at 1.5, while the real clock goes on and
    // fires.
    Engine::Time::setTimeScale(0);
    Step(1.0);
    Step(1.0);
    EXPECT_EQ(fired, (Strings{"real:1"}));
    Engine::Time::setTimeScale(1);
    // Scaled time goes on from 1.0 to 1.25, still short of 1.5; the next step reaches 1.75.
    Step(0.25);
    EXPECT_EQ(fired, (Strings{"real:1"}));
    Step(0.5);
    EXPECT_EQ(fired, (Strings{"real:1", "scaled:1"}));
}

TEST_F(TimerTest, RepeatsFireOncePerPassWithRisingCounts) {
    const int id = timer().Post2Really(this, Record("r"), 0.5f, 3);
    std::vector<float> times;
    // Firing needs the clock past the due time, and the next period starts from the clock at
    // firing. So the callback is due at 0.5, 1.25 and 2.0 but fires at 0.75, 1.5 and 2.25, well
    // within the 12 steps.
    for (int i = 0; i < 12; ++i) {
        const std::size_t before = fired.size();
        Step(0.25);
        if (fired.size() != before) times.push_back(timer().currentUnScaleTime());
    }
    EXPECT_EQ(fired, (Strings{"r:1", "r:2", "r:3"}));
    ASSERT_EQ(times.size(), 3u);
    EXPECT_GE(times[1] - times[0], 0.5f);
    EXPECT_GE(times[2] - times[1], 0.5f);
    // The third firing used up the repeats, so the id is no longer known.
    EXPECT_FALSE(timer().Cancel(id));
}

TEST_F(TimerTest, RepeatCountOutcomes) {
    struct Case {
        int repeat;
        float delay;
        double step;
        int steps;
        std::size_t firings;
        bool liveAfter;
    };
    const Case cases[] = {
        {0, 0.1f, 0.5, 3, 0, false},  // never fires, leaves its heap at the top
        {-1, 0.1f, 0.5, 5, 5, true},  // until cancelled
        {2, 0.01f, 0.5, 4, 2, false}, // period shorter than a frame: once per frame
        {-1, 0.0f, 0.25, 4, 4, true}, // zero delay never fires twice in a pass
        {-1, -5.0f, 0.25, 4, 4, true} // a negative delay counts as 0 instead of firing forever in one pass
    };
    for (const auto& c : cases) {
        fired.clear();
        const int id = timer().Post2Scale(this, Record("x"), c.delay, c.repeat);
        for (int i = 0; i < c.steps; ++i)
            Step(c.step);
        EXPECT_EQ(fired.size(), c.firings) << "repeat " << c.repeat << " delay " << c.delay;
        // With no firing the vector is empty, and calling back() on it would be undefined.
        if (c.firings > 0) {
            EXPECT_EQ(fired.back(), "x:" + std::to_string(c.firings));
        }
        EXPECT_EQ(Timer::TimeItem::GetTimeItemByID(id) != nullptr, c.liveAfter);
        timer().Cancel(id);
        // Cancel leaves the item in its heap; this pass takes it out, and its id then finds
        // nothing.
        Step(0.5);
        EXPECT_EQ(Timer::TimeItem::GetTimeItemByID(id), nullptr);
    }
}

TEST_F(TimerTest, ALongFrameFiresARepeatOnceAndRestartsFromThePassClock) {
    const int id = timer().Post2Scale(this, Record("x"), 0.5f, -1);
    Step(2.0);
    EXPECT_EQ(fired, (Strings{"x:1"}));
    // The next due time is the pass clock plus the delay, 2.0 + 0.5, not the missed 1.0. Periods
    // skipped in a long frame are not made up.
    EXPECT_EQ(Timer::TimeItem::GetTimeItemByID(id)->sortScore(), 2.5f);
    // Takes the clock to exactly 2.5, which is not yet past the due time.
    Step(0.5);
    EXPECT_EQ(fired.size(), 1u);
    Step(0.01f);
    EXPECT_EQ(fired.size(), 2u);
    timer().Cancel(id);
}

TEST_F(TimerTest, CancelIsLazyAndIdsAreNeverReused) {
    const int a = timer().Post2Scale(this, Record("a"), 1.0f);
    const int b = timer().Post2Scale(this, Record("b"), 1.0f);
    const int c = timer().Post2Really(this, Record("c"), 1.0f);
    // Both heaps draw their ids from one sequence.
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, b + 1);
    EXPECT_TRUE(timer().Cancel(b));
    // The cancelled item is still waiting in its heap, so its id is found and a second cancel also
    // gives true.
    EXPECT_TRUE(timer().Cancel(b));
    EXPECT_FALSE(timer().Cancel(-1));
    EXPECT_FALSE(timer().Cancel(c + 1000));
    EXPECT_NE(Timer::TimeItem::GetTimeItemByID(b), nullptr);
    Step(2.0);
    EXPECT_EQ(fired, (Strings{"c:1", "a:1"}));
    // The pass dropped b without firing it, and from then on its id is unknown.
    EXPECT_EQ(Timer::TimeItem::GetTimeItemByID(b), nullptr);
    EXPECT_FALSE(timer().Cancel(b));

    // Recycled items come back with new ids.
    const int d = timer().Post2Scale(this, Record("d"), 1.0f);
    EXPECT_EQ(d, c + 1);
    timer().Cancel(d);
}

TEST_F(TimerTest, IdsRestartAtOneAfterTheLargestSkippingLiveOnes) {
    // The id counter is static, so later tests would go on from the values forced here unless it
    // is put back.
    const int saved = Timer::TimeItem::s_NextID;
    Timer::TimeItem::s_NextID = INT_MAX - 1;
    // The counter holds the last id given out, so a value of INT_MAX - 1 yields INT_MAX.
    const int last = timer().Post2Scale(this, Record("a"), 10.0f);
    EXPECT_EQ(last, INT_MAX);
    Timer::TimeItem::s_NextID = INT_MAX;
    const int live = timer().Post2Scale(this, Record("b"), 10.0f);
    // Adding 1 to INT_MAX would overflow, so numbering starts again at 1. The id may be higher if
    // small ones are still live.
    EXPECT_GE(live, 1);
    // The next number would be the live id itself, so the timer has to pass over it.
    Timer::TimeItem::s_NextID = live - 1;
    const int next = timer().Post2Scale(this, Record("c"), 10.0f);
    EXPECT_NE(next, live);
    EXPECT_NE(next, -1);
    for (int id : {last, live, next}) {
        EXPECT_TRUE(timer().Cancel(id));
    }
    Step(1);
    // Takes the larger value, so that numbering goes on past the ids used here.
    Timer::TimeItem::s_NextID = saved > next ? saved : next;
}

TEST_F(TimerTest, ACallbackThatCancelsItselfIsRecycledRightAfter) {
    // The callback captures this variable by reference, because the id is known only after the
    // post returns. It runs in a later Step, when the real id is in place.
    int id = -1;
    id = timer().Post2Scale(
        this,
        [&](int count) {
            fired.push_back("self:" + std::to_string(count));
            if (count == 2) {
                EXPECT_TRUE(timer().Cancel(id));
            }
        },
        0.1f, -1);
    // Fires at 0.25 and again at 0.5, where it cancels itself; the two remaining steps show that
    // it stays silent.
    for (int i = 0; i < 4; ++i)
        Step(0.25);
    EXPECT_EQ(fired, (Strings{"self:1", "self:2"}));
    EXPECT_EQ(Timer::TimeItem::GetTimeItemByID(id), nullptr);
}

TEST_F(TimerTest, EqualDueTimesAllFireInOnePass) {
    for (const char* name : {"a", "b", "c", "d"})
        timer().Post2Scale(this, Record(name), 0.5f);
    // The heap holds a, b, c, d. Taking a puts d on top and leaves d, b, c; taking d puts c on
    // top, and b is left for the end.
    Step(1.0);
    // Equal scores never move past each other on insertion; each pop moves the last one to the top.
    EXPECT_EQ(fired, (Strings{"a:1", "d:1", "c:1", "b:1"}));
}

TEST_F(TimerTest, AThrowingCallbackEndsThePassAndNeverFiresAgain) {
    std::vector<std::string> errors;
    auto previous = Engine::SetConsoleSink([&](Engine::ConsoleLevel level, std::string_view text) {
        if (level == Engine::ConsoleLevel::Error) errors.emplace_back(text);
    });
    // Posted without an owner and with the earliest real due time, so it runs before the other
    // two.
    const int bad =
        timer().Post2Really([](int) -> void { throw std::runtime_error("timer boom"); }, 0.1f, -1);
    timer().Post2Really(this, Record("real"), 0.2f);
    timer().Post2Scale(this, Record("scaled"), 0.1f);
    Step(0.5);
    // The exception ends the pass for both heaps, so even the scaled callback, which was due,
    // waits for the next frame.
    EXPECT_TRUE(fired.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("timer boom"), std::string::npos);

    Step(0.5);
    EXPECT_EQ(fired, (Strings{"real:1", "scaled:1"}));
    // Still one error: the item was not put back in its heap, although its repeat count of -1
    // would have let it go on.
    EXPECT_EQ(errors.size(), 1u);
    Timer::TimeItem* item = Timer::TimeItem::GetTimeItemByID(bad);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->callbackTick(), 1);
    EXPECT_EQ(item->repeatCount(), -1);
    // The failed item is still in the id lookup, so it can be cancelled even though no pass will
    // fire it.
    EXPECT_TRUE(timer().Cancel(bad));
    Engine::SetConsoleSink(previous);
}

TEST_F(TimerTest, ResetEmptiesBothHeaps) {
    timer().Post2Scale(this, Record("a"), 0.1f);
    timer().Post2Really(this, Record("b"), 0.1f);
    timer().Reset();
    // Takes both clocks past the due times, so any item left in a heap would show up in the list.
    Step(1.0);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimerTest, PostToADateUsesTheWholeSecondsUntilIt) {
    const auto now = std::chrono::system_clock::now();
    // The delay is worked out from the current time, a little after now, and its fraction is cut
    // off: just under 2.9 seconds gives 2. The spare 0.9 keeps a slow run from changing the
    // result. A date in the past gives 0 instead of a negative delay.
    const int later = timer().Post2Really([](int) {}, now + std::chrono::milliseconds(2900));
    const int past = timer().Post2Really([](int) {}, now - std::chrono::seconds(5));
    EXPECT_EQ(Timer::TimeItem::GetTimeItemByID(later)->DelayTime(), 2.0f);
    EXPECT_EQ(Timer::TimeItem::GetTimeItemByID(past)->DelayTime(), 0.0f);
    timer().Cancel(later);
    timer().Cancel(past);
}

} // namespace
