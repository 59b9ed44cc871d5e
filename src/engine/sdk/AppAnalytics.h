#pragma once
// Stand-in for the app-analytics SDK with its remote configuration and push messaging. Events are appended,
// one JSON object per line, to "analytics_events.jsonl" in the persistent folder while collection is on.
// Remote values come from "remote_config.json" in the persistent folder (an object of key -> value): a fetch
// reads it, an activation makes what was fetched current. Push messaging hands its listeners a registration
// token once they subscribe. Asynchronous calls complete on the main thread on the next frame.
#include "engine/AsyncOperation.h"
#include "engine/fx/Listeners.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<double, std::string> value;
};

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
    };

    AppAnalytics();
    ~AppAnalytics();
    static AppAnalytics& Current();

    Settings& settings() { return m_Settings; }

    std::shared_ptr<AsyncOperation<int>> CheckAndFixDependenciesAsync();
    void SetAnalyticsCollectionEnabled(bool enabled) { m_Collecting = enabled; }
    bool collectionEnabled() const { return m_Collecting; }

    void LogEvent(const std::string& name) { LogEvent(name, std::vector<AnalyticsParameter>{}); }
    void LogEvent(const std::string& name, const std::string& parameter, double value);
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    std::string eventsFile() const;

    std::shared_ptr<AsyncOperation<void>> SetDefaultsAsync(std::map<std::string, std::string> defaults);
    // Fails (the operation carries the error) when the file is missing or not a JSON object.
    std::shared_ptr<AsyncOperation<void>> FetchAsync(double cacheExpirationSeconds);
    // True when fetched values were made current.
    std::shared_ptr<AsyncOperation<bool>> ActivateAsync();
    const RemoteFetchInfo& fetchInfo() const { return m_FetchInfo; }
    RemoteValue GetValue(const std::string& key) const;
    std::string remoteConfigFile() const;

    Listeners<const std::string&> TokenReceived;
    Listeners<const PushMessage&> MessageReceived;

    void Tick();

private:
    template <class Op> std::shared_ptr<Op> CompleteNextFrame(std::shared_ptr<Op> op) {
        m_Completing.push_back(op);
        return op;
    }

    Settings m_Settings;
    bool m_Collecting = true;
    std::map<std::string, std::string> m_Defaults;
    std::map<std::string, std::string> m_Fetched;
    std::map<std::string, std::string> m_Active;
    RemoteFetchInfo m_FetchInfo;
    std::vector<std::shared_ptr<AsyncOperationBase>> m_Completing;
    std::string m_Token;
    bool m_TokenSent = false;
};

} // namespace Engine
