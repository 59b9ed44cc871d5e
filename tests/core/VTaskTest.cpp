/*
 * Tests coroutine tasks, the helpers that wait on several of them, and cancellation tokens. A test
 * creates a pending task as a gate, hands it to a routine and completes it by hand; the
 * continuation runs inside that completing call, so the order of events is fixed without a
 * scheduler. Reading the result of a pooled task resets it and hands it back for reuse, so its
 * state has to be checked first. Errors with no awaiter to receive them go to a static handler,
 * which the fixture replaces with one that collects the messages.
 */
#include "core/task/VTask.h"
#include "core/life/Lifetime.h"
#include "core/task/VCancellationToken.h"
#include "core/task/VTaskHelper.h"

#include "engine/Console.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Vantrel::AwaiterStatus;
using Vantrel::VCancellationToken;
using Vantrel::VTask;
using Vantrel::VTaskCompleted;
using Vantrel::VTaskHelper;
using Vantrel::VVoid;

namespace {

// A type of its own, so that an expected throw cannot be met by one of the library's exceptions.
struct Boom : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Collects what reaches VTask::ExceptionHandler during one test.
class VTaskTest : public testing::Test {
protected:
    // The handler is static and shared by the whole process, so it is set afresh for each test.
    void SetUp() override {
        VTask<>::ExceptionHandler = [this](std::exception_ptr e) {
            // An exception_ptr gives no direct access to its message; rethrowing and catching is
            // the way to read it.
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                handled.push_back(x.what());
            }
        };
    }
    // The handler captured this fixture, which is about to be destroyed, so it must not stay
    // installed.
    void TearDown() override { VTask<>::ExceptionHandler = nullptr; }

    std::vector<std::string> events;
    std::vector<std::string> handled;
};

// The name is taken by value and lives in the coroutine frame across the suspension. The events
// are held by reference, so the vector has to outlive the routine.
VTask<> AwaitOne(VTask<> task, std::vector<std::string>& events, std::string name) {
    events.push_back(name + " start");
    co_await task;
    events.push_back(name + " resumed");
}

VTask<int> Immediate(int value) {
    co_return value;
}

// co_await binds tighter than +, so extra is added to the awaited value, not to the task.
VTask<int> AddAfter(VTask<int> task, int extra) {
    co_return co_await task + extra;
}

// The gate lets a test choose when the fault happens: nothing is thrown until it is completed.
VTask<> Throwing(VTask<> gate) {
    co_await gate;
    throw Boom("boom");
}

TEST_F(VTaskTest, CompletionResumesTheAwaiterInsideTheCompletingCall) {
    VTask<> gate = VTask<>::Create(false);
    // The routine runs at once up to its co_await, which is why "a start" comes before "returned".
    VTask<> routine = AwaitOne(gate, events, "a");
    events.push_back("returned");
    EXPECT_FALSE(routine.IsCompleted());

    // The rest of the routine runs within this call, so "a resumed" is recorded before "after
    // SetResult".
    gate.SetResult();
    events.push_back("after SetResult");
    EXPECT_EQ(events, (std::vector<std::string>{"a start", "returned", "a resumed", "after SetResult"}));
    EXPECT_EQ(routine.state(), AwaiterStatus::Succeeded);
    routine.GetResult();
}

TEST_F(VTaskTest, RoutineThatNeverSuspendsReturnsACompletedTask) {
    VTask<int> task = Immediate(5);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.state(), AwaiterStatus::Succeeded);
    // The task made for a coroutine's return value comes from the pool, as with Create(true).
    EXPECT_TRUE(task.fromPool());
    EXPECT_EQ(task.GetResult(), 5);
}

TEST_F(VTaskTest, AwaitingACompletedTaskDoesNotSuspendAndRecyclesIt) {
    VTask<int> inner = Immediate(2);
    VTask<int> outer = AddAfter(inner, 40);
    ASSERT_TRUE(outer.IsCompleted());
    // The await read inner and handed it back to the pool, which resets it.
    EXPECT_EQ(inner.state(), AwaiterStatus::Pending);
    // Taken after inner has already gone back, so the rise by one below is due to outer alone.
    const std::size_t idle = VTask<int>::IdleCount();
    EXPECT_EQ(outer.GetResult(), 42);
    EXPECT_EQ(VTask<int>::IdleCount(), idle + 1);
}

TEST_F(VTaskTest, ValuesFlowUpAChainOfAwaits) {
    VTask<int> gate = VTask<int>::Create(true);
    VTask<int> chain = AddAfter(AddAfter(gate, 10), 100);
    EXPECT_FALSE(chain.IsCompleted());
    // One call completes the whole chain: 1 + 10 = 11 in the inner routine, then 11 + 100 = 111 in
    // the outer.
    gate.SetResult(1);
    ASSERT_TRUE(chain.IsCompleted());
    EXPECT_EQ(chain.GetResult(), 111);
}

TEST_F(VTaskTest, FaultsReachTheAwaiterAtItsAwait) {
    VTask<> gate = VTask<>::Create(true);
    VTask<> failing = Throwing(gate);
    // Data is passed as parameters because the coroutine frame keeps those. Captures would stay in
    // the closure object and could be gone when the routine resumes.
    auto catcher = [](VTask<> task, std::vector<std::string>& events) -> VTask<int> {
        try {
            co_await task;
        } catch (const Boom& e) {
            events.push_back(std::string("caught ") + e.what());
            co_return 1;
        }
        co_return 0;
    };
    VTask<int> outer = catcher(failing, events);
    gate.SetResult();
    EXPECT_EQ(events, (std::vector<std::string>{"caught boom"}));
    EXPECT_EQ(outer.GetResult(), 1);
    // A fault that an awaiter receives is not reported to the handler as well.
    EXPECT_TRUE(handled.empty());
}

TEST_F(VTaskTest, FaultsPropagateUpUnhandledAwaits) {
    VTask<> gate = VTask<>::Create(true);
    auto relay = [](VTask<> task) -> VTask<> { co_await task; };
    // The fault crosses two routines that do not catch it, and each passes it on to its own task.
    VTask<> top = relay(relay(Throwing(gate)));
    gate.SetResult();
    // The state is read before GetResult, because a pooled task is reset once its result has been
    // taken.
    EXPECT_EQ(top.state(), AwaiterStatus::Faulted);
    EXPECT_THROW(top.GetResult(), Boom);
}

TEST_F(VTaskTest, UnobservedFaultStaysStoredObserveReportsIt) {
    VTask<> gate = VTask<>::Create(true);
    VTask<> failing = Throwing(gate);
    gate.SetResult();
    EXPECT_EQ(failing.state(), AwaiterStatus::Faulted);
    // Nothing is reported on its own; the fault waits in the task until someone asks for it.
    EXPECT_TRUE(handled.empty());

    // Sends the stored fault to the handler instead of throwing it here.
    failing.Observe();
    EXPECT_EQ(handled, (std::vector<std::string>{"boom"}));
}

TEST_F(VTaskTest, WithoutAHandlerFireAndForgetErrorsAreLogged) {
    // Removes the fixture's handler, which leaves the console as the place for the error.
    VTask<>::ExceptionHandler = nullptr;
    std::vector<std::string> lines;
    auto previous = Engine::SetConsoleSink([&](Engine::ConsoleLevel level, std::string_view text) {
        if (level == Engine::ConsoleLevel::Exception) lines.emplace_back(text);
    });
    auto fireAndForget = []() -> VVoid {
        throw Boom("lost");
        // Never reached, but its presence makes the lambda a coroutine. Without it the throw would
        // leave the call directly, as in a plain function.
        co_return;
    };
    fireAndForget();
    // Restored before the assertions, since a failed ASSERT returns early and the sink refers to
    // local variables.
    Engine::SetConsoleSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("lost"), std::string::npos);
}

TEST_F(VTaskTest, FireAndForgetAndCompletedRoutinesSendErrorsToTheHandler) {
    auto vvoid = []() -> VVoid {
        throw Boom("void");
        co_return;
    };
    auto completed = []() -> VTaskCompleted {
        throw Boom("completed");
        co_return;
    };
    VVoid v = vvoid();
    VTaskCompleted c = completed();
    // Both count as completed although their bodies threw; the error shows only in the handler.
    EXPECT_TRUE(v.IsCompleted());
    EXPECT_TRUE(c.IsCompleted());
    EXPECT_EQ(handled, (std::vector<std::string>{"void", "completed"}));
}

TEST_F(VTaskTest, AwaitingVTaskCompletedNeverSuspends) {
    auto routine = [](std::vector<std::string>& events) -> VTask<> {
        co_await VTask<>::CompletedTask();
        events.push_back("after");
    };
    VTask<> task = routine(events);
    // The routine reached its end inside the call, so awaiting the completed task did not suspend
    // it.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(events, (std::vector<std::string>{"after"}));
    task.GetResult();
}

TEST_F(VTaskTest, GetResultOnAPendingTaskIsNotSupported) {
    // The messages for the plain and the typed task differ, so both are checked in full.
    VTask<> plain = VTask<>::Create(false);
    VTask<bool> typed = VTask<bool>::Create(false);
    try {
        plain.GetResult();
        ADD_FAILURE();
    } catch (const Vantrel::NotSupportedException& e) {
        EXPECT_STREQ(
            e.what(),
            "VTask does not allow call GetResult directly when task not completed. Please use 'await'.");
    }
    try {
        typed.GetResult();
        ADD_FAILURE();
    } catch (const Vantrel::NotSupportedException& e) {
        EXPECT_STREQ(
            e.what(),
            "VTask<T> does not allow call GetResult directly when task not completed. Please use 'await'.");
    }
}

TEST_F(VTaskTest, SecondCompletionIsRefusedAndTheFirstOutcomeStays) {
    struct Case {
        const char* name;
        std::function<void(VTask<int>&)> first;
        AwaiterStatus state;
    };
    const Case cases[] = {
        {"result", [](VTask<int>& t) { t.SetResult(1); }, AwaiterStatus::Succeeded},
        {"fault", [](VTask<int>& t) { t.SetException(Boom("x")); }, AwaiterStatus::Faulted},
    };
    for (const auto& c : cases) {
        // Not pooled, so the task keeps its outcome for the repeated checks below.
        VTask<int> task = VTask<int>::Create(false);
        int runs = 0;
        c.first(task);
        // Registering on a task that is already complete runs the callback immediately, for a
        // fault as well as for a result.
        task.OnCompleted([&] { ++runs; });
        EXPECT_EQ(runs, 1) << c.name;
        for (auto second : {std::function<void()>([&] { task.SetResult(2); }),
                            std::function<void()>([&] { task.SetException(Boom("y")); })}) {
            try {
                second();
                ADD_FAILURE() << c.name;
            } catch (const Vantrel::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), "TaskT_TransitionToFinal_AlreadyCompleted");
            }
            // Checked after each refused attempt: neither a second result nor a second fault may
            // replace the first outcome.
            EXPECT_EQ(task.state(), c.state) << c.name;
        }
        if (c.state == AwaiterStatus::Succeeded)
            EXPECT_EQ(task.GetResult(), 1);
        else
            EXPECT_THROW(task.GetResult(), Boom);
    }
}

TEST_F(VTaskTest, OnlyTheLastRegisteredContinuationRuns) {
    VTask<> task = VTask<>::Create(false);
    task.OnCompleted([&] { events.push_back("first"); });
    // A task holds a single continuation, so this registration replaces the first, which then
    // never runs.
    task.OnCompleted([&] { events.push_back("second"); });
    task.SetResult();
    EXPECT_EQ(events, (std::vector<std::string>{"second"}));
}

TEST_F(VTaskTest, AContinuationErrorLeavesTheCompletingCall) {
    VTask<> direct = VTask<>::Create(false);
    direct.OnCompleted([] { throw Boom("direct"); });
    // The outcome is recorded before the continuation runs. The error leaves through SetResult
    // while the task stays Succeeded.
    EXPECT_THROW(direct.SetResult(), Boom);
    EXPECT_EQ(direct.state(), AwaiterStatus::Succeeded);

    // Through a routine: gate resumes the routine, whose end completes its task, whose continuation throws.
    VTask<> gate = VTask<>::Create(false);
    auto relay = [](VTask<> task) -> VTask<> { co_await task; };
    VTask<> routine = relay(relay(gate));
    routine.OnCompleted([] { throw Boom("chained"); });
    try {
        // The error passes through two finished routines on its way out. It must neither turn
        // their tasks into faults nor end up in the handler.
        gate.SetResult();
        ADD_FAILURE() << "no error";
    } catch (const Boom& e) {
        EXPECT_STREQ(e.what(), "chained");
    }
    EXPECT_EQ(routine.state(), AwaiterStatus::Succeeded);
    EXPECT_TRUE(handled.empty());
}

TEST_F(VTaskTest, PoolReusesTheOldestAndEmptiesOnTheThousandAndFirst) {
    // The pool holds at most 1000 idle tasks, so taking 1001 empties it whatever earlier tests
    // left behind.
    std::vector<VTask<>> tasks;
    for (int i = 0; i < 1001; ++i)
        tasks.push_back(VTask<>::Create(true));
    ASSERT_EQ(VTask<>::IdleCount(), 0u);
    for (int i = 0; i < 1000; ++i) {
        tasks[i].SetResult();
        tasks[i].GetResult();
    }
    EXPECT_EQ(VTask<>::IdleCount(), 1000u);
    // The return that finds 1000 idle tasks drops them all and is not kept itself, so the count
    // goes from 1000 to 0 and not to 1.
    tasks[1000].SetResult();
    tasks[1000].GetResult();
    EXPECT_EQ(VTask<>::IdleCount(), 0u);

    // With the pool empty this has to be a new task, equal to none of the 1001 handles.
    VTask<> fresh = VTask<>::Create(true);
    for (const auto& old : tasks)
        EXPECT_FALSE(fresh == old);

    VTask<> a = VTask<>::Create(true);
    VTask<> b = VTask<>::Create(true);
    // Returned in the order fresh, then a, and handed out again in that order. b is still in use,
    // so the third Create cannot give it out.
    fresh.SetResult();
    fresh.GetResult();
    a.SetResult();
    a.GetResult();
    EXPECT_TRUE(VTask<>::Create(true) == fresh);
    EXPECT_TRUE(VTask<>::Create(true) == a);
    EXPECT_FALSE(VTask<>::Create(true) == b);
}

TEST_F(VTaskTest, UnpooledTasksNeverReturnToThePool) {
    const std::size_t idle = VTask<>::IdleCount();
    VTask<> task = VTask<>::Create(false);
    EXPECT_FALSE(task.fromPool());
    task.SetResult();
    task.GetResult();
    EXPECT_EQ(VTask<>::IdleCount(), idle);
    // An unpooled task keeps its state after GetResult, where a pooled one would be back at
    // Pending.
    EXPECT_EQ(task.state(), AwaiterStatus::Succeeded);
}

TEST_F(VTaskTest, WaitOverNoTasksIsFalseAtOnce) {
    std::vector<VTask<>> none;
    // With nothing to wait for, both helpers finish at once, and false sets this apart from a wait
    // that was met.
    for (VTask<bool> wait : {VTaskHelper::WaitAny(none), VTaskHelper::WaitAll(none)}) {
        ASSERT_TRUE(wait.IsCompleted());
        EXPECT_FALSE(wait.GetResult());
    }
}

TEST_F(VTaskTest, WaitAllCompletesAfterTheLastWaitAnyAfterTheFirst) {
    VTask<> tasks[] = {VTask<>::Create(true), VTask<>::Create(true), VTask<>::Create(true)};
    std::vector<VTask<int>> typed{VTask<int>::Create(true), VTask<int>::Create(true)};
    VTask<bool> all = VTaskHelper::WaitAll(tasks);
    VTask<bool> any = VTaskHelper::WaitAny(typed);
    // Completed out of order to show that the number of finished tasks matters, not their
    // position.
    tasks[1].SetResult();
    tasks[0].SetResult();
    EXPECT_FALSE(all.IsCompleted());
    tasks[2].SetResult();
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_TRUE(all.GetResult());

    EXPECT_FALSE(any.IsCompleted());
    typed[1].SetResult(7);
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_TRUE(any.GetResult());
    // The wait is already over, so this late completion must not try to complete it a second time.
    typed[0].SetResult(8);
}

TEST_F(VTaskTest, WaitResultIsFalseWhenTheTokenWasCancelledByTheEnd) {
    VCancellationToken token;
    std::vector<VTask<>> tasks{VTask<>::Create(true), VTask<>::Create(true)};
    VTask<bool> all = VTaskHelper::WaitAll(tasks, &token);
    tasks[0].SetResult();
    // Cancelling does not end the wait. The token is looked at only when the last task finishes,
    // and that turns the result to false.
    token.Cancel();
    EXPECT_FALSE(all.IsCompleted());
    tasks[1].SetResult();
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_FALSE(all.GetResult());

    // The task is complete before the wait begins, and with a token that was not cancelled the
    // result is true at once.
    std::vector<VTask<>> done{VTask<>::Create(true)};
    done[0].SetResult();
    VCancellationToken live;
    VTask<bool> any = VTaskHelper::WaitAny(done, &live);
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_TRUE(any.GetResult());
}

TEST_F(VTaskTest, WaitSendsAFaultToTheHandler) {
    std::vector<VTask<>> tasks{VTask<>::Create(true), VTask<>::Create(true)};
    VTask<bool> any = VTaskHelper::WaitAny(tasks);
    // A faulted task does not satisfy WaitAny. Its error goes to the handler, and the wait stays
    // open until the second task succeeds.
    tasks[0].SetException(Boom("first failed"));
    EXPECT_EQ(handled, (std::vector<std::string>{"first failed"}));
    EXPECT_FALSE(any.IsCompleted());
    tasks[1].SetResult();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_TRUE(any.GetResult());
}

// A token callback that records its name, or throws it.
struct Step : Vantrel::Lifetime {
    // Stores a pointer to the caller's vector, so that vector has to outlive the step.
    Step(std::vector<std::string>& into, std::string label) : events(&into), name(std::move(label)) {}
    void Run() { events->push_back(name); }
    void Fail() { throw Boom(name); }
    std::vector<std::string>* events;
    std::string name;
};

using Callback = VCancellationToken::Callback;

// A free function has no owner to carry state, so the target vector is passed through this
// pointer. It must be set before FreeStep can run.
std::vector<std::string>* g_FreeEvents = nullptr;
void FreeStep() {
    g_FreeEvents->push_back("free");
}

TEST_F(VTaskTest, CancellationTokenRunsItsCallbacksOnce) {
    Step a(events, "a"), b(events, "b"), c(events, "c"), late(events, "late");
    VCancellationToken token;
    EXPECT_FALSE(token.IsCancel());
    token.Add(Callback::Of(&a, &Step::Run));
    token.Add(Callback::Of(&b, &Step::Run));
    token.Add(Callback::Of(&c, &Step::Run));
    // The callback to remove is built anew, so it is found by its owner and method and not by
    // identity.
    token.Remove(Callback::Of(&b, &Step::Run));
    token.Cancel();
    EXPECT_TRUE(token.IsCancel());
    // Neither a second Cancel nor a direct Invoke runs the callbacks again.
    token.Cancel();
    token.Invoke();
    EXPECT_EQ(events, (std::vector<std::string>{"a", "c"}));

    // On a cancelled token the callback is not stored: it runs right away, and Add returns false.
    EXPECT_FALSE(token.Add(Callback::Of(&late, &Step::Run)));
    EXPECT_EQ(events.back(), "late");
}

TEST_F(VTaskTest, CancellationTokenHoldsEachCallbackOnce) {
    g_FreeEvents = &events;
    VCancellationToken token;
    token.Add(&FreeStep);
    // Adding the same free function again has no effect, so "free" is recorded once.
    token.Add(&FreeStep);
    token.Cancel();
    EXPECT_EQ(events, (std::vector<std::string>{"free"}));

    events.clear();
    Step a(events, "a"), b(events, "b");
    VCancellationToken members;
    EXPECT_TRUE(members.Add(Callback::Of(&a, &Step::Run)));
    EXPECT_FALSE(members.Add(Callback::Of(&a, &Step::Run)));
    EXPECT_TRUE(members.Add(Callback::Of(&b, &Step::Run)));
    EXPECT_TRUE(members.Add(Callback::Of(&a, &Step::Fail))) << "another method of the same owner";
    // Removes only this method of a, while its Run stays registered. Left in, Fail would throw
    // during Cancel.
    members.Remove(Callback::Of(&a, &Step::Fail));
    members.Cancel();
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
    // The vector belongs to the fixture and ends with this test, so the pointer must not outlive
    // it.
    g_FreeEvents = nullptr;
}

TEST_F(VTaskTest, CancellationCallbackOfAGoneOwnerDoesNotRun) {
    VCancellationToken token;
    {
        // Destroyed at the end of this block while its callback is still registered. The token has
        // to notice that and skip the call, which would otherwise use a dead object.
        Step gone(events, "gone");
        token.Add(Callback::Of(&gone, &Step::Run));
    }
    Step kept(events, "kept");
    token.Add(Callback::Of(&kept, &Step::Run));
    token.Cancel();
    EXPECT_EQ(events, (std::vector<std::string>{"kept"}));
}

TEST_F(VTaskTest, CancellationCallbackErrorSkipsTheRest) {
    Step a(events, "a"), cb(events, "cb"), c(events, "c");
    VCancellationToken token;
    token.Add(Callback::Of(&a, &Step::Run));
    token.Add(Callback::Of(&cb, &Step::Fail));
    token.Add(Callback::Of(&c, &Step::Run));
    // Returns normally: the error from the second callback goes to the handler, the third never
    // runs, and the token still counts as cancelled.
    token.Cancel();
    EXPECT_EQ(events, (std::vector<std::string>{"a"}));
    EXPECT_EQ(handled, (std::vector<std::string>{"cb"}));
    EXPECT_TRUE(token.IsCancel());
}

} // namespace
