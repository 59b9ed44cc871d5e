/*
 * Steps a headless app frame by frame and checks when a routine advances, ends, is stopped or
 * fails. The small coroutines at the top write their progress through references to a test's
 * locals, so a test starts one, calls Step and compares what was recorded. Those locals must stay
 * alive as long as the routine can still be resumed. The runner's count() shows whether finished
 * or stopped routines have been let go.
 */
#include "engine/Routine.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/RoutineRunner.h"
#include "engine/Time.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace Engine;

namespace {

// Awaitable by shape alone: isDone() is all it offers, with no engine base class behind it.
struct Request {
    bool done = false;
    bool isDone() const { return done; }
};

Routine Steps(std::vector<int>& out) {
    out.push_back(1);
    co_await NextFrame{};
    out.push_back(2);
    co_await NextFrame{};
    out.push_back(3);
}

// Records the wake-up time and not just a flag, so a test can check both whether and when the wait
// ended.
Routine Waits(std::vector<double>& out, bool realtime, double seconds) {
    if (realtime)
        co_await WaitForSecondsRealtime{seconds};
    else
        co_await WaitForSeconds{seconds};
    out.push_back(Time::unscaledTime());
}

Routine Child(std::vector<int>& out) {
    out.push_back(10);
    co_await NextFrame{};
    out.push_back(11);
}

Routine Parent(std::vector<int>& out) {
    out.push_back(1);
    co_await Child(out);
    out.push_back(2);
}

// The first request is held by reference and must outlive the routine. The second is a shared_ptr
// taken by value, so the coroutine keeps its own share while it waits.
Routine AwaitRequest(Request& request, std::shared_ptr<Request> shared, int& stage) {
    co_await request;
    stage = 1;
    co_await shared;
    stage = 2;
}

Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
}

Routine ChildThrows() {
    throw std::runtime_error("child broke");
    // Not reached, but its presence makes the function a coroutine. Without it the throw would
    // come from a plain call and not from a routine's body.
    co_return;
}

Routine CatchesChild(bool& caught) {
    try {
        co_await ChildThrows();
    } catch (const std::runtime_error&) {
        caught = true;
    }
}

// The first tick comes at the start, so after n frames ticks is n + 1 unless the routine is
// stopped.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

} // namespace

TEST(Routines, FirstStepRunsAtOnceThenOnePerFrame) {
    TestSupport::HeadlessApp app;
    std::vector<int> out;
    StartRoutine(nullptr, Steps(out));
    EXPECT_EQ(out, (std::vector<int>{1}));
    app.Step();
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    app.Step();
    // The step before already pushed 3 and ended the routine; this extra frame shows that nothing
    // runs again.
    app.Step();
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(app->routines().count(), 0u);
}

TEST(Routines, StartedInsideAFrameResumesNextFrame) {
    TestSupport::HeadlessApp app;
    std::vector<int> out;
    app->AddFrameCallback([&] {
        // The check keeps later frames from starting a second routine. The new one pushes 1 inside
        // the callback and must not be resumed in that same frame, or out would already hold 2.
        if (out.empty()) StartRoutine(nullptr, Steps(out));
    });
    app.Step();
    EXPECT_EQ(out, (std::vector<int>{1}));
    app.Step();
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
}

TEST(Routines, ScaledWaitStopsAtTimeScaleZeroRealtimeWaitDoesNot) {
    struct Case {
        bool realtime;
        bool expectDone;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        TestSupport::HeadlessApp app;
        std::vector<double> out;
        StartRoutine(nullptr, Waits(out, c.realtime, 0.5));
        Time::setTimeScale(0.0f);
        // 40 frames of 0.025 s make one second of unscaled time, twice the wait, while scaled time
        // stands still.
        app.Step(40, 0.025);
        EXPECT_EQ(!out.empty(), c.expectDone) << "realtime " << c.realtime;
        if (c.realtime) {
            EXPECT_NEAR(out.at(0), 0.5, 1e-9);
        }
    }
}

TEST(Routines, ScaledWaitEndsOnTheFrameTheTimeIsReached) {
    TestSupport::HeadlessApp app;
    std::vector<double> out;
    StartRoutine(nullptr, Waits(out, false, 0.3));
    app.Step(2, 0.1);
    EXPECT_TRUE(out.empty());
    // Two frames reach 0.2 s, short of 0.3 s; the third one gets there and the routine must wake
    // within it.
    app.Step(1, 0.1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0], 0.3, 1e-9);
}

TEST(Routines, NestedRoutineRunsInsideParent) {
    TestSupport::HeadlessApp app;
    std::vector<int> out;
    StartRoutine(nullptr, Parent(out));
    EXPECT_EQ(out, (std::vector<int>{1, 10}));
    app.Step();
    // 11 and 2 arrive in one step: the frame that ends the child also resumes the parent, with no
    // frame lost between them.
    EXPECT_EQ(out, (std::vector<int>{1, 10, 11, 2}));
}

TEST(Routines, AwaitsAnythingWithIsDone) {
    TestSupport::HeadlessApp app;
    Request request;
    auto shared = std::make_shared<Request>();
    int stage = 0;
    StartRoutine(nullptr, AwaitRequest(request, shared, stage));
    app.Step(3);
    EXPECT_EQ(stage, 0);
    request.done = true;
    app.Step();
    EXPECT_EQ(stage, 1);
    shared->done = true;
    // The test gives up its share while the routine still waits, so the routine's copy has to keep
    // the request alive.
    shared.reset();
    app.Step();
    EXPECT_EQ(stage, 2);
}

TEST(Routines, OwnerDestroyedStopsRoutine) {
    TestSupport::HeadlessApp app;
    int ticks = 0;
    GameObject* owner = GameObject::Create("owner");
    StartRoutine(owner, Forever(ticks));
    app.Step(2);
    EXPECT_EQ(ticks, 3);
    // One tick at the start and two from the frames make 3, and the count must stay there once the
    // owner is gone.
    Destroy(owner);
    app.Step(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(app->routines().count(), 0u);
}

TEST(Routines, StopRoutineAndStopAll) {
    TestSupport::HeadlessApp app;
    int a = 0, b = 0;
    GameObject* owner = GameObject::Create("owner");
    const RoutineId id = StartRoutine(owner, Forever(a));
    StartRoutine(owner, Forever(b));
    EXPECT_TRUE(StopRoutine(id));
    // A stopped id no longer names a running routine, so stopping it again reports false. The
    // other routine of the same owner goes on.
    EXPECT_FALSE(StopRoutine(id));
    app.Step();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    StopAllRoutines(owner);
    app.Step();
    EXPECT_EQ(b, 2);
}

TEST(Routines, ExceptionsAreLoggedOrCaughtByParent) {
    TestSupport::HeadlessApp app;
    TestSupport::ConsoleCapture console;
    // The throw comes after a NextFrame, so it surfaces inside Step, which must turn it into a log
    // line and carry on.
    StartRoutine(nullptr, Throws());
    app.Step();
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "routine broke"));
    EXPECT_EQ(app->routines().count(), 0u);

    bool caught = false;
    StartRoutine(nullptr, CatchesChild(caught));
    // The child throws before any wait, so the parent has caught it by the time StartRoutine
    // returns and no Step is needed.
    EXPECT_TRUE(caught);
}

// Calling Steps creates the coroutine without running its body, so dropping the handle leaves out
// empty.
TEST(Routines, UnstartedRoutineIsReleased) {
    std::vector<int> out;
    { Routine r = Steps(out); }
    EXPECT_TRUE(out.empty());
}
