#pragma once
// Stand-in for the install-attribution SDK: started once with an app token and its options, it records every
// event tracked by token, with its callback parameters, and reports what it does through the log callback.
// Tokens are never written to that log.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class AttributionEnvironment { Sandbox = 0, Production = 1 };
// 1 verbose, 2 debug, 3 info, 4 warn, 5 error, 6 assert, 7 suppress
enum class AttributionLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    std::function<void(const std::string&)> logDelegate;
    bool eventBuffering = false;
    bool sendInBackground = false;
};

struct AttributionEvent {
    std::string token;
    std::vector<std::pair<std::string, std::string>> callbackParameters;

    explicit AttributionEvent(std::string eventToken) : token(std::move(eventToken)) {}
    void AddCallbackParameter(std::string key, std::string value) {
        callbackParameters.emplace_back(std::move(key), std::move(value));
    }
};

class Attribution {
public:
    static Attribution& Current();

    // An empty app token is refused (logged) and the SDK stays stopped.
    void Start(AttributionConfig config);
    bool started() const { return m_Started; }
    const AttributionConfig& config() const { return m_Config; }

    // Recorded once started; dropped (logged) before.
    void TrackEvent(const AttributionEvent& event);
    const std::vector<AttributionEvent>& trackedEvents() const { return m_Tracked; }
    std::vector<AttributionEvent> EventsWithToken(const std::string& token) const;

private:
    void Report(AttributionLogLevel level, const std::string& text) const;

    AttributionConfig m_Config;
    bool m_Started = false;
    std::vector<AttributionEvent> m_Tracked;
};

} // namespace Engine
