/*
 * Prepares the remote configuration, fetches it and reads values from it. InitializeFirebase and
 * FetchDataAsync each start an asynchronous call and leave the rest to a main-thread continuation;
 * for the fetch that is FetchComplete, which logs the outcome and starts the activation. The two
 * chains do not wait for each other, so neither may rely on the other having finished.
 */
#include "frontend/analytics/FBRemoteConfig.h"

#include "core/log/Log.h"
#include "engine/sdk/AppAnalytics.h"

#include <ctime>
#include <string>

using Engine::AppAnalytics;
using Engine::AsyncOperationBase;
using Vantrel::Log;

namespace {

// Unix milliseconds as a UTC date and time.
std::string UtcText(std::int64_t unixMillis) {
    // Whole seconds only: 1999 ms becomes 1 and prints as 1970-01-01 00:00:01 UTC.
    const std::time_t seconds = static_cast<std::time_t>(unixMillis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

// The operation keeps its failure as an exception pointer, so its type is found by rethrowing it.
// No error and any other error both give false.
bool Cancelled(const AsyncOperationBase& task) {
    try {
        if (task.error()) std::rethrow_exception(task.error());
    } catch (const Engine::AsyncCancelled&) {
        return true;
    } catch (...) {
    }
    return false;
}

} // namespace

void FBRemoteConfig::InitializeFirebase(const std::shared_ptr<AppAnalytics>& analytics) {
    const auto defaults = analytics->SetDefaultsAsync({});
    analytics->ContinueOnMainThread(defaults, [this, task = defaults.get()] {
        if (task->error()) return;
        Log::I("RemoteConfig configured and ready!");
        isFirebaseInitialized = true;
    });
}

std::shared_ptr<Engine::AsyncOperation<void>>
FBRemoteConfig::FetchDataAsync(const std::shared_ptr<AppAnalytics>& analytics) {
    Log::I("Fetching data...");
    const auto fetch = analytics->FetchAsync(0.0);
    auto done = std::make_shared<Engine::AsyncOperation<void>>();
    // The service is captured weakly, so a pending fetch does not keep it alive.
    analytics->ContinueOnMainThread(
        fetch, [this, task = fetch.get(), service = std::weak_ptr<AppAnalytics>(analytics), done] {
            FetchComplete(*task, service.lock().get());
            // Completed without an error even when the fetch failed or was cancelled; waiting on
            // it tells only that FetchComplete has run.
            done->Complete();
        });
    return done;
}

void FBRemoteConfig::FetchComplete(const AsyncOperationBase& task, AppAnalytics* analytics) {
    // Asked first, because a cancelled task also carries an error and would otherwise be logged as
    // a failed one.
    if (Cancelled(task))
        Log::I("Fetch canceled.");
    else if (task.error())
        Log::I("Fetch encountered an error.");
    else
        Log::I("Fetch completed successfully!");
    if (analytics == nullptr) return;
    const Engine::RemoteFetchInfo info = analytics->fetchInfo();
    // The task's outcome is only logged; what happens next depends on the status the service
    // reports for its last fetch.
    switch (info.lastFetchStatus) {
    case Engine::FetchStatus::Success: {
        const auto activation = analytics->ActivateAsync();
        // Stays true even if the activation fails, since the callback below only logs a success.
        Running = true;
        activation->OnCompleted([task = activation.get(), fetchTime = info.fetchTime] {
            if (!task->error())
                Log::I("Remote data loaded and ready (last fetch time {0}).", UtcText(fetchTime));
        });
        break;
    }
    case Engine::FetchStatus::Failure:
        if (info.lastFetchFailureReason == Engine::FetchFailureReason::Throttled)
            Log::I("Fetch throttled until " + UtcText(info.throttledEndTime));
        else if (info.lastFetchFailureReason == Engine::FetchFailureReason::Error)
            Log::I("Fetch failed for unknown reason");
        break;
    case Engine::FetchStatus::Pending:
        Log::I("Latest Fetch call still pending.");
        break;
    }
}

bool FBRemoteConfig::GetBool(const std::string& key) const {
    return AppAnalytics::Current().GetValue(key).AsBool();
}
