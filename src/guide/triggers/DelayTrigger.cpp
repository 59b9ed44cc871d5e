#include "guide/triggers/DelayTrigger.h"

#include "core/timer/Timer.h"
#include "engine/App.h"

DelayTrigger::~DelayTrigger() {
    // The timer must not call back into a trigger that is gone.
    if (m_TimerID != -1 && Engine::App::Instance() != nullptr) Vantrel::Timer::S().Cancel(m_TimerID);
}

void DelayTrigger::SetParam(const GuideParams& param) {
    m_DuringTime = ParamFloat(param, 0, m_DuringTime);
}

void DelayTrigger::Start(std::function<void()> finishAction) {
    m_Listener = std::move(finishAction);
    m_TimerID = Vantrel::Timer::S().Post2Really(
        this,
        [this](int) {
            m_TimerID = -1;
            m_IsReady = true;
            // A copy: the step may finish this trigger, dropping the callback, while it runs.
            if (const std::function<void()> listener = m_Listener) listener();
        },
        m_DuringTime);
}

void DelayTrigger::Finish() {
    m_Listener = nullptr;
}
