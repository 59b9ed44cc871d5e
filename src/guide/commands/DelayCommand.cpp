/*
 * Holds at most one pending timer, whose callback finishes the step; a restart, the step's end or
 * destruction cancels it.
 */
#include "guide/commands/DelayCommand.h"

#include "core/timer/Timer.h"
#include "engine/App.h"

DelayCommand::~DelayCommand() {
    // The timer must not call back into a command that is gone.
    if (Engine::App::Instance() != nullptr) CancelTimer();
}

void DelayCommand::SetParam(const GuideParams& param) {
    m_Delay = ParamFloat(param, 0, m_Delay);
}

void DelayCommand::OnStart() {
    CancelTimer();
    m_Timer = Vantrel::Timer::S().Post2Scale(
        this,
        [this](int) {
            // The timer has fired, so its id is dropped before FinishStep can lead to OnFinish and
            // a cancel of a spent id.
            m_Timer = -1;
            FinishStep();
        },
        m_Delay);
}

void DelayCommand::OnFinish(bool forceClean) {
    CancelTimer();
}

void DelayCommand::CancelTimer() {
    if (m_Timer > 0) Vantrel::Timer::S().Cancel(m_Timer);
    m_Timer = -1;
}
