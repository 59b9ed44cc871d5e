/*
 * Keeps an in-memory list of attribution events and reports each outcome through a configurable
 * log. Start must succeed before TrackEvent records anything; until then events are dropped with
 * an error report. Report sends its text to the configured delegate, or to the console when there
 * is none. No lock guards the state, so callers must not use it from several threads at once.
 */
#include "engine/sdk/Attribution.h"

#include "engine/Console.h"
#include "engine/assets/AppService.h"

namespace Engine {

Attribution& Attribution::Current() {
    return AppService<Attribution>();
}

void Attribution::Report(AttributionLogLevel level, const std::string& text) const {
    // Levels compare by number: with Info (3) configured, Debug (2) is dropped and Warn (4)
    // passes.
    if (level < m_Config.logLevel || m_Config.logLevel == AttributionLogLevel::Suppress) return;
    if (m_Config.logDelegate)
        m_Config.logDelegate(text);
    else
        ConsoleWrite(level >= AttributionLogLevel::Error ? ConsoleLevel::Error : ConsoleLevel::Info, text);
}

void Attribution::Start(AttributionConfig config) {
    // Stored before the checks so that their reports already use the new log level and delegate.
    m_Config = std::move(config);
    if (m_Started) {
        Report(AttributionLogLevel::Warn, "Attribution already started");
        return;
    }
    if (m_Config.appToken.empty()) {
        Report(AttributionLogLevel::Error, "Attribution not started: missing app token");
        return;
    }
    m_Started = true;
    Report(AttributionLogLevel::Info,
           std::string("Attribution started in ") +
               (m_Config.environment == AttributionEnvironment::Production ? "production" : "sandbox"));
}

void Attribution::TrackEvent(const AttributionEvent& event) {
    if (!m_Started) {
        Report(AttributionLogLevel::Error, "Attribution event dropped: not started");
        return;
    }
    if (event.token.empty()) {
        Report(AttributionLogLevel::Error, "Attribution event without a token dropped");
        return;
    }
    m_Tracked.push_back(event);
    Report(AttributionLogLevel::Debug, "Attribution event tracked");
}

std::vector<AttributionEvent> Attribution::EventsWithToken(const std::string& token) const {
    std::vector<AttributionEvent> out;
    for (const AttributionEvent& e : m_Tracked)
        if (e.token == token) out.push_back(e);
    return out;
}

} // namespace Engine
