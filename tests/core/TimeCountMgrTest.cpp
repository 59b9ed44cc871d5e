/*
 * Drives TimeCountMgr by stepping a headless App on a manual clock and compares the order in which
 * callbacks write to a log. A key has one ticker, which adds up scaled frame time and calls its
 * callbacks in order of registration when the span is reached. The tests look at spans and
 * leftover time, at callbacks that register, remove or cancel during a pass, and at one that
 * throws. They use the singleton manager, so the App built by the fixture must be alive while they
 * run.
 */
#include "core/timer/TimeCountMgr.h"

#include "core/life/Lifetime.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Vantrel::TimeCountMgr;

namespace {

// A free function has no fixture to reach, so the constructor points this at the current test's
// log and the destructor clears it.
std::vector<std::string>* g_Log = nullptr;
void FreeTick() {
    g_Log->push_back("free");
}

class TimeCountMgrTest : public testing::Test, public Vantrel::Lifetime {
public:
    TimeCountMgrTest() : app(Options()) { g_Log = &log; }
    ~TimeCountMgrTest() override { g_Log = nullptr; }

    static Engine::AppOptions Options() {
        Engine::AppOptions options;
        options.headless = true;
        options.manualClock = true;
        return options;
    }

    TimeCountMgr& mgr() { return TimeCountMgr::S(); }
    void Step(double dt) { app.StepFrame(dt); }

    void F() { log.push_back("f"); }
    void G() { log.push_back("g"); }
    void H() { log.push_back("h"); }
    void Throw() {
        // Logged before the throw, so the test can see that the call took place.
        log.push_back("throw");
        throw std::runtime_error("tick boom");
    }
    void RemoveSelf() {
        log.push_back("once");
        mgr().UnRegister(TimeID::Hp, this, &TimeCountMgrTest::RemoveSelf);
    }
    void AddH() {
        log.push_back("addH");
        mgr().Register(TimeID::Hp, this, &TimeCountMgrTest::H, 1.0f);
    }
    void CancelHp() {
        log.push_back("cancel");
        mgr().Cancel(TimeID::Hp);
    }
    void NewKey() {
        log.push_back("new");
        mgr().Register(TimeID::Dance, this, &TimeCountMgrTest::H, 0.5f);
    }

    Engine::App app;
    std::vector<std::string> log;
};

using Strings = std::vector<std::string>;

TEST_F(TimeCountMgrTest, OneTickerPerKeyWithTheFirstSpanAndEachCallbackOnce) {
    EXPECT_TRUE(mgr().Register(TimeID::Hp, this, &TimeCountMgrTest::F, 1.0f));
    // The key already has a ticker, so the callback joins it and the span of 5 is ignored.
    EXPECT_TRUE(mgr().Register(TimeID::Hp, this, &TimeCountMgrTest::G, 5.0f));
    // The same object and method count as a duplicate whatever the span; for a free function the
    // pointer alone decides.
    EXPECT_FALSE(mgr().Register(TimeID::Hp, this, &TimeCountMgrTest::F, 1.0f));
    EXPECT_TRUE(mgr().Register(TimeID::Hp, &FreeTick, 1.0f));
    EXPECT_FALSE(mgr().Register(TimeID::Hp, &FreeTick, 1.0f));
    ASSERT_NE(mgr().QueryWrap(TimeID::Hp), nullptr);
    EXPECT_EQ(mgr().QueryWrap(TimeID::Hp)->spanTime(), 1.0f);
    EXPECT_EQ(mgr().QueryWrap(TimeID::Hp)->count(), 3u);
    EXPECT_EQ(mgr().QueryWrap(TimeID::Gaming), nullptr);

    Step(0.5);
    EXPECT_TRUE(log.empty());
    // The two halves add up to exactly 1.0, which is enough to fire.
    Step(0.5);
    EXPECT_EQ(log, (Strings{"f", "g", "free"}));
}

TEST_F(TimeCountMgrTest, SpanReachedExactlyFiresAndTheExcessIsDropped) {
    struct Case {
        std::vector<double> steps;
        std::size_t ticks;
        float leftover;
    };
    // Firing sets the time back to 0 instead of subtracting the span. With steps of 1.5 and 0.75
    // the first fires and drops the extra 0.5, so 0.75 is left. A step of 3.0 fires once, not
    // three times. The steps are exact in binary, so the leftovers can be compared with ==.
    const Case cases[] = {
        {{0.25, 0.25, 0.25, 0.25}, 1, 0.0f}, {{1.5}, 1, 0.0f},      {{1.5, 0.75}, 1, 0.75f},
        {{0.75, 0.75, 0.75}, 1, 0.75f},      {{3.0, 0.5}, 1, 0.5f},
    };
    for (const auto& c : cases) {
        log.clear();
        // Removes the ticker of the previous case with its leftover time. In the first round the
        // key does not exist, and the call does nothing.
        mgr().Cancel(TimeID::Gaming);
        mgr().Register(TimeID::Gaming, this, &TimeCountMgrTest::F, 1.0f);
        for (double step : c.steps)
            Step(step);
        EXPECT_EQ(log.size(), c.ticks);
        EXPECT_EQ(mgr().QueryWrap(TimeID::Gaming)->currentTime(), c.leftover);
    }
}

TEST_F(TimeCountMgrTest, TickersRunOnScaledTime) {
    mgr().Register(TimeID::Hp, this, &TimeCountMgrTest::F, 1.0f);
    // At scale 0 the 5 seconds count as none; at scale 2 a step of 0.5 counts as the whole span.
    Engine::Time::setTimeScale(0);
    Step(5.0);
    EXPECT_TRUE(log.empty());
    Engine::Time::setTimeScale(2);
    Step(0.5);
    EXPECT_EQ(log, (Strings{"f"}));
}

TEST_F(TimeCountMgrTest, UnRegisterKeepsTheTickerCounting) {
    mgr().Register(TimeID::Hp, this, &TimeCountMgrTest::F, 1.0f);
    Step(0.5);
    mgr().UnRegister(TimeID::Hp, this, &TimeCountMgrTest::F);
    // Removing a callback that was not registered, or one under a key without a ticker, changes
    // nothing.
    mgr().UnRegister(TimeID::Hp, this, &TimeCountMgrTest::G);
    mgr().UnRegister(TimeID::Dance, this, &TimeCountMgrTest::F);
    ASSERT_NE(mgr().QueryWrap(TimeID::Hp), nullptr);
    EXPECT_EQ(mgr().QueryWrap(TimeID::Hp)->count(), 0u);
    Step(0.25);
    EXPECT_EQ(mgr().QueryWrap(TimeID::Hp)->currentTime(), 0.75f);

    // The empty ticker still holds 0.75 of its span of 1.0, so the new callback fires after
    // another 0.25 and its own span of 9 has no effect.
    mgr().Register(TimeID::Hp, this, &TimeCountMgrTest::G, 9.0f);
    EXPECT_EQ(mgr().QueryWrap(TimeID::Hp)->spanTime(), 1.0f);
    Step(0.25);
    EXPECT_EQ(log, (Strings{"g"}));
}

TEST_F(TimeCountMgrTest, ChangesDuringAWalk) {
    mgr().Register(TimeID::Hp, this, &TimeCountMgrTest::RemoveSelf, 1.0f);
    mgr().Register(TimeID::Hp, this, &TimeCountMgrTest::AddH, 1.0f);
    mgr().Register(TimeID::Hp, this, &TimeCountMgrTest::NewKey, 1.0f);
    // H joins the end of the Hp list and is reached in the same walk. The Dance ticker then
    // receives the whole step of 1.0, past its span of 0.5, and gives the second h.
    Step(1.0);
    // A removed callback is not called again, one added during the walk is; so is a key made during the pass.
    EXPECT_EQ(log, (Strings{"once", "addH", "new", "h", "h"}));
    log.clear();
    Step(1.0);
    // AddH and NewKey register again, but both are refused as duplicates, so there are still two h
    // entries.
    EXPECT_EQ(log, (Strings{"addH", "new", "h", "h"}));
}

TEST_F(TimeCountMgrTest, CancellingTheFiringKeyEndsThePass) {
    mgr().Register(TimeID::Hp, this, &TimeCountMgrTest::CancelHp, 1.0f);
    mgr().Register(TimeID::Hp, this, &TimeCountMgrTest::F, 1.0f);
    mgr().Register(TimeID::Gaming, this, &TimeCountMgrTest::G, 1.0f);
    Step(1.0);
    // The cancel stops the rest of the Hp list and also the tickers after it, so Gaming has to
    // wait for the next frame although its span was up.
    EXPECT_EQ(log, (Strings{"cancel"}));
    EXPECT_EQ(mgr().QueryWrap(TimeID::Hp), nullptr);
    Step(1.0);
    EXPECT_EQ(log, (Strings{"cancel", "g"}));
}

TEST_F(TimeCountMgrTest, AThrowingCallbackEndsThePassAndWaitsAWholeSpan) {
    std::vector<std::string> errors;
    auto previous = Engine::SetConsoleSink([&](Engine::ConsoleLevel level, std::string_view text) {
        if (level == Engine::ConsoleLevel::Error) errors.emplace_back(text);
    });
    mgr().Register(TimeID::Hp, this, &TimeCountMgrTest::Throw, 1.0f);
    mgr().Register(TimeID::Hp, this, &TimeCountMgrTest::F, 1.0f);
    mgr().Register(TimeID::Gaming, this, &TimeCountMgrTest::G, 0.5f);
    Step(1.0);
    // The throw keeps both F and the Gaming ticker from running in this frame; the error is logged
    // and does not reach Step.
    EXPECT_EQ(log, (Strings{"throw"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("tick boom"), std::string::npos);

    // The period restarted before the callbacks ran: no second firing next frame.
    Step(0.5);
    EXPECT_EQ(log, (Strings{"throw", "g"}));
    Step(0.5);
    // Hp has counted 0.5 twice since the failure, a whole span, so it throws again and ends the
    // pass before Gaming.
    EXPECT_EQ(log, (Strings{"throw", "g", "throw"}));
    Engine::SetConsoleSink(previous);
}

} // namespace
