/*
 * Polls the primary pointer on every application update from OnStart until OnFinish, and finishes
 * the step when the chosen edge, press or release, is seen.
 */
#include "guide/commands/ScreenTouchCommand.h"

#include "core/app/ApplicationMgr.h"
#include "engine/Input.h"

using Vantrel::ApplicationMgr;
using Vantrel::UpdateCallback;

void ScreenTouchCommand::SetParam(const GuideParams& param) {
    m_ExcuteGameClick = ParamInt(param, 0, 0) != 0;
}

void ScreenTouchCommand::OnStart() {
    ApplicationMgr::S().AddOnUpdate(UpdateCallback::Of(this, &ScreenTouchCommand::Update));
}

void ScreenTouchCommand::OnFinish(bool forceClean) {
    // Removal names the same object and method as the registration in OnStart; the two have to
    // stay in step.
    ApplicationMgr::S().RemoveOnUpdate(UpdateCallback::Of(this, &ScreenTouchCommand::Update));
}

void ScreenTouchCommand::Update() {
    // The pass that removed the callback may still call it once.
    if (!m_IsRunning) return;
    const bool touched =
        m_ExcuteGameClick ? Engine::Input::GetMouseButtonDown(0) : Engine::Input::GetMouseButtonUp(0);
    if (touched) FinishStep();
}
