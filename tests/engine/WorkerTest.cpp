/*
 * Checks how work moves between worker threads and the main thread. Jobs run on a worker, but
 * their completion, callbacks and posted functions take effect when the main thread steps the app.
 * Tests therefore wait for the workers first and then call Step, which keeps the outcome free of
 * timing luck.
 */
#include "engine/App.h"
#include "engine/Routine.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

using namespace Engine;

namespace {

// Takes the shared_ptr by value, so the operation lives until its result has been read.
Routine AwaitOperation(std::shared_ptr<AsyncOperation<int>> op, int& seen) {
    co_await op;
    seen = op->result();
}

} // namespace

TEST(Workers, AsyncCompletesOnMainThreadDuringDrain) {
    TestSupport::HeadlessApp app;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Written on a worker and read on the main thread, hence atomic.
    std::atomic<bool> ranOnWorker{false};
    auto op = app->Async([&] {
        ranOnWorker = std::this_thread::get_id() != mainThread;
        return 42;
    });
    std::thread::id completedOn;
    op->OnCompleted([&] { completedOn = std::this_thread::get_id(); });
    int seen = 0;
    StartRoutine(nullptr, AwaitOperation(op, seen));
    app->WaitForWorkers();
    EXPECT_FALSE(op->isDone()) << "done only becomes visible on the main thread";
    app.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(ranOnWorker);
    EXPECT_EQ(completedOn, mainThread);
    EXPECT_EQ(op->result(), 42);
    // Gives the waiting routine one more frame to notice the finished operation and store its
    // result.
    app.Step();
    EXPECT_EQ(seen, 42);
}

TEST(Workers, ExceptionTravelsToTheResult) {
    TestSupport::HeadlessApp app;
    // The return type is spelled out because a body that just throws would be deduced as void.
    auto op = app->Async([]() -> int { throw std::runtime_error("failed"); });
    app->WaitForWorkers();
    app.Step();
    ASSERT_TRUE(op->isDone());
    EXPECT_THROW(op->result(), std::runtime_error);
}

TEST(Workers, PostFromManyThreadsAllRunOnce) {
    TestSupport::HeadlessApp app;
    // A plain int is enough, as the posted functions run on the main thread inside Step and not on
    // the posting threads.
    int count = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i)
                app->Post([&] { ++count; });
        });
    // Joining first makes sure all 4 * 100 posts are queued before the single step.
    for (auto& t : threads)
        t.join();
    app.Step();
    EXPECT_EQ(count, 400);
}

TEST(Workers, PoolIsSmallAndFixed) {
    TestSupport::HeadlessApp app;
    EXPECT_GE(app->workerCount(), 1);
    EXPECT_LE(app->workerCount(), 4);
}

TEST(Workers, ShutdownWithQueuedWorkDoesNotHang) {
    // Declared outside the block so that it outlives the app, whose worker writes to it until
    // shutdown.
    std::atomic<int> ran{0};
    {
        Engine::AppOptions options;
        options.workerThreads = 1;
        TestSupport::HeadlessApp app(options);
        for (int i = 0; i < 50; ++i)
            app->RunOnWorker([&] { ++ran; });
    }
    // Jobs still queued at shutdown may be dropped, so there is an upper bound and no exact count.
    EXPECT_LE(ran.load(), 50);
}
