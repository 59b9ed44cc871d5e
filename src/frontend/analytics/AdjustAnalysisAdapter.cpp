/*
 * Starts the attribution SDK and forwards analytics events to it. The public event calls turn
 * their arguments into name and text pairs and all end in Track, which looks up the event's token
 * in adjustDefine and sends the event under that token. Events without a token are dropped, as are
 * those that come before AdapterInit has made adjustDefine.
 */
#include "frontend/analytics/AdjustAnalysisAdapter.h"

#include "core/log/Log.h"
#include "engine/sdk/Attribution.h"

#include <charconv>

using Vantrel::Log;

namespace {

// The shortest text that reads back as the value ("12" for 12, "0.5" for 0.5).
std::string FloatText(float value) {
    char text[32];
    // The shortest form of a float fits well within 32 characters, so the error code is not read.
    // No terminator is written, hence the string is built up to the returned end.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

} // namespace

Vantrel::VTask<> AdjustAnalysisAdapter::AdapterInit(const SDKAdapterConfig& adapterConfig) {
    sDKAdapterConfig = &adapterConfig;
    // A cast to a reference throws std::bad_cast when the settings are of another class, so
    // nothing below runs with wrong settings.
    const auto& settings = dynamic_cast<const AdjustAdapterConfig&>(adapterConfig);
    Engine::AttributionConfig start;
    start.appToken = settings.m_AppToken;
    start.environment = settings.m_AdjustEnvironment;
    start.logLevel = settings.m_AdjustLogLevel;
    start.logDelegate = [](const std::string& line) { Log::I(line); };
    start.eventBuffering = settings.m_EventBuffering;
    start.sendInBackground = settings.m_SendInBackground;
    Engine::Attribution::Current().Start(std::move(start));
    // Made after the SDK's start, so Track finds no token, and sends nothing, until the SDK has
    // been started.
    adjustDefine = std::make_unique<AdjustDefine>();
    adjustDefine->Init();
    Log::I("AdjustAnalysisAdapter init success");
    co_return;
}

void AdjustAnalysisAdapter::Track(const std::string& eventID,
                                  const std::vector<std::pair<std::string, std::string>>& parameters) const {
    const std::string* token = adjustDefine ? adjustDefine->GetValueByKey(eventID) : nullptr;
    // Returns without a log line, so an event missing from the token table leaves no trace here.
    if (token == nullptr) return;
    Log::I("Adjust Send Data：" + eventID);
    Guarded("Adjust error:", [&] {
        Engine::AttributionEvent event(*token);
        for (const auto& [name, value] : parameters)
            event.AddCallbackParameter(name, value);
        Engine::Attribution::Current().TrackEvent(event);
    });
}

void AdjustAnalysisAdapter::CustomEvent(const std::string& eventID) {
    Track(eventID, {});
}

void AdjustAnalysisAdapter::CustomEventDic(const std::string& eventId, const AnalysisEventDic& dic) {
    // Copies the dictionary's entries into the pair list in its own iteration order; an empty
    // dictionary sends the event without parameters.
    Track(eventId, {dic.begin(), dic.end()});
}

void AdjustAnalysisAdapter::CustomValueEvent(const std::string& eventID, float value,
                                             const std::string& label) {
    // The label becomes the parameter's name: a value of 12 with the label "level" is sent as
    // level = "12".
    Track(eventID, {{label, FloatText(value)}});
}

void AdjustAnalysisAdapter::CustomValueEvent(const std::string& eventID, const std::string& value,
                                             const std::string& label) {
    Track(eventID, {{label, value}});
}
