#include "guide/triggers/DelayTrigger.h"

#include "core/timer/Timer.h"
#include "engine/App.h"

#include <charconv>
#include <string>

DelayTrigger::~DelayTrigger() {
    // The timer must not call back into a trigger that is gone.
    if (m_TimerID != -1 && Engine::App::Instance() != nullptr) Vantrel::Timer::S().Cancel(m_TimerID);
}

void DelayTrigger::SetParam(const GuideParams& param) {
    if (param.empty()) return;
    const std::string* text = std::any_cast<std::string>(&param[0]);
    if (text == nullptr) return;
    float seconds = 0.0f;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seconds);
    if (ec == std::errc()) m_DuringTime = seconds;
}

void DelayTrigger::Start(std::function<void()> finishAction) {
    m_Listener = std::move(finishAction);
    m_TimerID = Vantrel::Timer::S().Post2Really(
        [this](int) {
            m_TimerID = -1;
            m_IsReady = true;
            if (m_Listener) m_Listener();
        },
        m_DuringTime);
}

void DelayTrigger::Finish() {
    m_Listener = nullptr;
}
