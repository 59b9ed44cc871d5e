/*
 * Polls the pointer each frame while the command runs, instead of listening to the node's own
 * events. GuidePointer::TrackPress follows the press through m_HasDown, and a release on the node
 * ends the step and then clicks the node.
 */
#include "guide/commands/ButtonHackCommand.h"
#include "guide/IRuntimeParam.h"

#include "core/app/ApplicationMgr.h"
#include "engine/Transform.h"
#include "guide/commands/GuidePointer.h"

using Vantrel::ApplicationMgr;
using Vantrel::UpdateCallback;

void ButtonHackCommand::SetParam(const GuideParams& param) {
    m_Finder = ParamObject<IUINodeFinder>(param, 0);
}

void ButtonHackCommand::OnStart() {
    m_TargetButton = m_Finder ? m_Finder->FindNode(false) : nullptr;
    // A press left unfinished by an earlier run must not count in this one.
    m_HasDown = false;
    if (m_TargetButton) ApplicationMgr::S().AddOnUpdate(UpdateCallback::Of(this, &ButtonHackCommand::Update));
}

void ButtonHackCommand::OnFinish(bool forceClean) {
    ApplicationMgr::S().RemoveOnUpdate(UpdateCallback::Of(this, &ButtonHackCommand::Update));
}

void ButtonHackCommand::Update() {
    // The pass that removed the callback may still call it once.
    if (!m_IsRunning) return;
    // Once the node is gone no press can succeed, so polling stops and the step stays unfinished
    // by this command.
    if (!m_TargetButton) {
        ApplicationMgr::S().RemoveOnUpdate(UpdateCallback::Of(this, &ButtonHackCommand::Update));
        return;
    }
    if (GuidePointer::TrackPress(m_TargetButton, m_HasDown, m_Result) != GuidePointer::Release::OnNode)
        return;
    GuidePointer::ClickAfterFinish(m_TargetButton, [this] { FinishStep(); });
}
