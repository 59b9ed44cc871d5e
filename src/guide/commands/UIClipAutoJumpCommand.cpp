/*
 * Shows the cut-out overlay and watches the pointer each update until a press that began on the
 * target is released. SetParam splits the values between the overlay and the command, OnStart
 * resolves the target, and Update passes the press state to GuidePointer and picks the way to
 * finish.
 */
#include "guide/commands/UIClipAutoJumpCommand.h"
#include "guide/IRuntimeParam.h"

#include "core/app/ApplicationMgr.h"
#include "engine/Transform.h"
#include "guide/commands/GuidePointer.h"

using Vantrel::ApplicationMgr;
using Vantrel::UpdateCallback;

void UIClipAutoJumpCommand::SetParam(const GuideParams& param) {
    if (param.empty()) return;
    // Values are read from the end: for (a, finder, 1), needCheck is 1, the finder is at index 1
    // and the overlay gets (a, finder).
    needCheck = ParamInt(param, param.size() - 1, 0);
    if (param.size() >= 2) m_Finder = ParamObject<IUINodeFinder>(param, param.size() - 2);
    m_Params.assign(param.begin(), param.end() - 1);
}

void UIClipAutoJumpCommand::OnStart() {
    if (m_Finder) m_TargetButton = m_Finder->FindNode(false);
    // Clears a press left over from an earlier run, whose release would otherwise finish this one.
    m_HasDown = false;
    ApplicationMgr::S().AddOnUpdate(UpdateCallback::Of(this, &UIClipAutoJumpCommand::Update));
    OpenOverlay();
}

void UIClipAutoJumpCommand::OnFinish(bool forceClean) {
    ApplicationMgr::S().RemoveOnUpdate(UpdateCallback::Of(this, &UIClipAutoJumpCommand::Update));
    CloseOverlay();
}

void UIClipAutoJumpCommand::OnClickUpOnTarget() {
    GuidePointer::ClickAfterFinish(m_TargetButton, [this] { FinishStep(); });
}

void UIClipAutoJumpCommand::Update() {
    // The pass that removed the callback may still call it once.
    if (!m_IsRunning) return;
    if (!m_TargetButton) {
        // Without a node there is no press to follow, so polling stops; the overlay stays open and
        // the step is not finished here.
        ApplicationMgr::S().RemoveOnUpdate(UpdateCallback::Of(this, &UIClipAutoJumpCommand::Update));
        return;
    }
    const GuidePointer::Release release = GuidePointer::TrackPress(m_TargetButton, m_HasDown, m_Result);
    if (release == GuidePointer::Release::None) return;
    if (needCheck == 1 && release == GuidePointer::Release::OnNode)
        OnClickUpOnTarget();
    else
        FinishStep();
}
