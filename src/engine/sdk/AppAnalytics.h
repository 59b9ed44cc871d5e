#pragma once
// Stand-in for the app-analytics SDK with its remote configuration and push messaging. Events are appended,
// one JSON object per line, to "analytics_events.jsonl" in the persistent folder while collection is on.
// Remote values come from "remote_config.json" in the persistent folder (an object of key -> value): a fetch
// reads it, an activation makes what was fetched current. Push messaging hands its listeners a registration
// token once they subscribe. Asynchronous calls complete on the main thread on the next frame.
//
// Current() belongs to the main thread; every other call may come from any thread (one lock guards the
// state). Completion callbacks are attached from other threads with ContinueOnMainThread, never directly.
#include "engine/AsyncOperation.h"
#include "engine/fx/Listeners.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<double, std::string> value;
};

// What the dependency check reports; 0 means every dependency is available.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdating = 5,
    UnavailableUpdateRequired = 6,
    UnavailableOther = 7,
};
// The status's name; a number outside the enumeration as decimal text.
std::string DependencyStatusName(int status);

enum class FetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct RemoteFetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::int64_t throttledEndTime = 0; // Unix milliseconds
    std::int64_t fetchTime = 0;        // Unix milliseconds of the last successful fetch
};

struct RemoteValue {
    std::string text;
    bool found = false; // from the fetched values or the defaults
    // "true"/"1"/"yes"/"on" (any case) read as true.
    bool AsBool() const;
    double AsDouble() const;
};

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

class AppAnalytics {
public:
    struct Settings {
        int dependencyStatus = 0; // what the dependency check reports: 0 available
        // When set, a fetch ends with this status and reason (a failure fails the operation) instead of
        // reading the remote file; a success keeps the values fetched before.
        std::optional<RemoteFetchInfo> scriptedFetch;
    };

    AppAnalytics();
    // Operations still pending end with AsyncCancelled, so nothing waits on them for ever.
    ~AppAnalytics();
    static AppAnalytics& Current();

    // Set up by tests on the main thread before the calls they script.
    Settings& settings() { return m_Settings; }

    std::shared_ptr<AsyncOperation<int>> CheckAndFixDependenciesAsync();
    void SetAnalyticsCollectionEnabled(bool enabled);
    bool collectionEnabled() const;

    void LogEvent(const std::string& name) { LogEvent(name, std::vector<AnalyticsParameter>{}); }
    void LogEvent(const std::string& name, const std::string& parameter, double value);
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    std::string eventsFile() const;

    std::shared_ptr<AsyncOperation<void>> SetDefaultsAsync(std::map<std::string, std::string> defaults);
    // Fails (the operation carries the error) when the file is missing or not a JSON object.
    std::shared_ptr<AsyncOperation<void>> FetchAsync(double cacheExpirationSeconds);
    // The fetched values become current on the next frame, as the operation completes; true when they
    // changed what was current.
    std::shared_ptr<AsyncOperation<bool>> ActivateAsync();
    RemoteFetchInfo fetchInfo() const;
    RemoteValue GetValue(const std::string& key) const;
    std::string remoteConfigFile() const;

    // Runs `callback` on the main thread once `operation` has completed (at the next frame when it already
    // has).
    void ContinueOnMainThread(std::shared_ptr<AsyncOperationBase> operation, std::function<void()> callback);

    // Push messaging: the registration token comes once, on the frame after the first subscription.
    int SubscribeTokenReceived(std::function<void(const std::string&)> listener);
    int SubscribeMessageReceived(std::function<void(const PushMessage&)> listener);
    // A message as the push service would deliver it, handed to the subscribers on the next frame.
    void DeliverMessage(PushMessage message);

    void Tick();

private:
    struct Continuation {
        std::shared_ptr<AsyncOperationBase> operation;
        std::function<void()> callback;
    };

    template <class Op> std::shared_ptr<Op> CompleteNextFrame(std::shared_ptr<Op> op) {
        m_Completing.push_back(op);
        return op;
    }
    std::shared_ptr<AsyncOperation<void>> Fetch();

    mutable std::mutex m_Lock;
    Settings m_Settings;
    bool m_Collecting = true;
    std::map<std::string, std::string> m_Defaults;
    std::map<std::string, std::string> m_Fetched;
    std::map<std::string, std::string> m_Active;
    RemoteFetchInfo m_FetchInfo;
    std::vector<std::shared_ptr<AsyncOperationBase>> m_Completing;
    std::vector<std::shared_ptr<AsyncOperation<bool>>> m_Activating;
    std::vector<Continuation> m_Continuations;
    Listeners<const std::string&> m_TokenReceived;
    Listeners<const PushMessage&> m_MessageReceived;
    std::vector<PushMessage> m_Messages;
    std::string m_Token;
    bool m_TokenSent = false;
};

} // namespace Engine
