/*
 * Polls a scene object's state each frame and finishes the step when it equals stateIndex.
 * FindController runs once at the start and again from Update while the reference is empty, so the
 * object may appear later than the step.
 */
#include "guide/commands/CheckStateCommand.h"

#include "core/app/ApplicationMgr.h"
#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "guide/GuideStep.h"
#include "guide/IRuntimeParam.h"

using Vantrel::ApplicationMgr;
using Vantrel::UpdateCallback;

void CheckStateCommand::SetParam(const GuideParams& param) {
    m_Finder = ParamObject<IUINodeFinder>(param, 0);
    stateIndex = ParamInt(param, 1, stateIndex);
}

void CheckStateCommand::OnStart() {
    // Reset for each run, so a restarted step can warn again about a missing object.
    m_MissingLogged = false;
    FindController();
    ApplicationMgr::S().AddOnUpdate(UpdateCallback::Of(this, &CheckStateCommand::Update));
}

void CheckStateCommand::OnFinish(bool forceClean) {
    ApplicationMgr::S().RemoveOnUpdate(UpdateCallback::Of(this, &CheckStateCommand::Update));
}

void CheckStateCommand::FindController() {
    Engine::Transform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    baseController = node ? node->gameObject()->GetComponent<BaseController>() : nullptr;
    // A failed lookup repeats every frame; this flag limits it to one warning per run.
    if (baseController || m_MissingLogged) return;
    m_MissingLogged = true;
    Vantrel::Log::W("CheckStateCommand: no scene object for step {0}; waiting for it",
                    m_GuideStep != nullptr ? m_GuideStep->stepID() : -1);
}

void CheckStateCommand::Update() {
    // The pass that removed the callback may still call it once.
    if (!m_IsRunning) return;
    if (!baseController) FindController();
    // The match is exact and sampled once per frame: with stateIndex 2, an object that goes from 1
    // to 3 between two updates does not finish the step.
    if (BaseController* controller = baseController.get();
        controller && controller->CurrentState() == stateIndex)
        FinishStep();
}
