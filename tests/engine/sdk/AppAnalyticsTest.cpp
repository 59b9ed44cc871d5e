/*
 * Checks how the analytics object behaves across threads, frames and shutdown. Calls may come from
 * worker threads, but operations complete and continuations run on the main thread, when the app
 * steps a frame. Remote fetches can be scripted to end in a chosen state without reading the
 * config file. An operation still pending when the app ends is completed as cancelled, so nobody
 * waits on it for ever.
 */
#include "engine/sdk/AppAnalytics.h"
#include "engine/App.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;

namespace {

class AppAnalyticsTest : public ::testing::Test {
protected:
    TestSupport::HeadlessApp app;
    AppAnalytics& analytics = AppAnalytics::Current();
};

// Calls from worker threads meet calls on the main thread without losing anything; their completions come
// on the main thread.
TEST_F(AppAnalyticsTest, WorkerThreadsMayCallItAlongsideTheMainThread) {
    constexpr int kThreads = 4;
    constexpr int kEvents = 50;
    // Sized before the threads start, so each worker writes to its own slot and the vector never
    // reallocates under them.
    std::vector<std::shared_ptr<AsyncOperation<void>>> fetches(kThreads);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&, t] {
            analytics.SetAnalyticsCollectionEnabled(true);
            for (int i = 0; i < kEvents; ++i)
                analytics.LogEvent("worker", "i", static_cast<double>(i));
            fetches[static_cast<std::size_t>(t)] = analytics.FetchAsync(0.0);
        });
    for (int i = 0; i < kEvents; ++i) {
        analytics.LogEvent("main");
        // Reads a value while the workers log and fetch, so reading is part of the contest too.
        EXPECT_FALSE(analytics.GetValue("SubStageHP").found);
    }
    // The slots in fetches may be read only after this; joining is what makes the workers' writes
    // visible here.
    for (std::thread& worker : workers)
        worker.join();
    for (const auto& fetch : fetches)
        EXPECT_FALSE(fetch->isDone()) << "completions wait for the main thread";
    app.Step();
    for (const auto& fetch : fetches)
        EXPECT_TRUE(fetch->isDone());

    std::ifstream in(analytics.eventsFile());
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    // Each event is one line, so four workers and the main thread with 50 events each give 250. A
    // lost or torn write would change the count.
    EXPECT_EQ(lines, (kThreads + 1) * kEvents);
}

TEST_F(AppAnalyticsTest, ContinuationsRunOnTheMainThreadOnceTheOperationHasCompleted) {
    std::vector<std::string> ran;
    const auto defaults = analytics.SetDefaultsAsync({});
    // Registered from a thread that has already ended when the continuation runs. The list it
    // writes to needs no lock, since it is touched only on the main thread.
    std::thread([&] { analytics.ContinueOnMainThread(defaults, [&] { ran.push_back("defaults"); }); }).join();
    EXPECT_TRUE(ran.empty());
    app.Step();
    EXPECT_EQ(ran, std::vector<std::string>{"defaults"});

    // Already complete: it runs on the next frame.
    analytics.ContinueOnMainThread(defaults, [&] { ran.push_back("again"); });
    // Even for a finished operation the continuation is not run inside the call, so callers can
    // rely on it coming later.
    EXPECT_EQ(ran.size(), 1u);
    app.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"defaults", "again"}));
}

struct ScriptCase {
    const char* name;
    RemoteFetchInfo script;
    // Whether the operation carries an error, which is separate from the fetch status: the pending
    // case ends without one although it never succeeded.
    bool fails;
};

class ScriptedFetchTest : public AppAnalyticsTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptedFetchTest, AScriptedFetchEndsAsScripted) {
    const ScriptCase& c = GetParam();
    // A readable file with this key is put in place on purpose. If the script did not replace the
    // reading, the value would be found at the end.
    std::ofstream(analytics.remoteConfigFile()) << R"({"SubStageHP": true})";
    analytics.settings().scriptedFetch = c.script;
    const auto fetch = analytics.FetchAsync(0.0);
    app.Step();
    ASSERT_TRUE(fetch->isDone());
    EXPECT_EQ(static_cast<bool>(fetch->error()), c.fails);
    const RemoteFetchInfo info = analytics.fetchInfo();
    EXPECT_EQ(info.lastFetchStatus, c.script.lastFetchStatus);
    EXPECT_EQ(info.lastFetchFailureReason, c.script.lastFetchFailureReason);
    EXPECT_EQ(info.throttledEndTime, c.script.throttledEndTime);
    analytics.ActivateAsync();
    app.Step();
    EXPECT_FALSE(analytics.GetValue("SubStageHP").found) << "the file is not read";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ScriptedFetchTest,
    ::testing::Values(ScriptCase{"Pending", {FetchStatus::Pending, FetchFailureReason::Invalid, 0, 0}, false},
                      ScriptCase{"Throttled",
                                 {FetchStatus::Failure, FetchFailureReason::Throttled, 1700000000000, 0},
                                 true}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

TEST(AppAnalyticsShutdown, OperationsStillPendingEndCancelledWithTheApp) {
    std::shared_ptr<AsyncOperation<int>> check;
    // Declared outside the inner scope because the callback sets it while the app is being torn
    // down.
    bool completed = false;
    {
        TestSupport::HeadlessApp app;
        check = AppAnalytics::Current().CheckAndFixDependenciesAsync();
        check->OnCompleted([&] { completed = true; });
    }
    EXPECT_TRUE(completed);
    // The completion callback still runs, but the result cannot be taken: asking for it throws.
    EXPECT_THROW(check->result(), AsyncCancelled);
}

} // namespace
