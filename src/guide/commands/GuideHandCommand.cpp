/*
 * Hands its stored values to GuideHandPanel when it opens on top; only a finish with forceClean
 * closes the panel again.
 */
#include "guide/commands/GuideHandCommand.h"

#include "core/log/Log.h"
#include "services/ui/UIMgr.h"

void GuideHandCommand::SetParam(const GuideParams& param) {
    if (param.empty()) {
        Vantrel::Log::W("GuideHandCommand Init With Invalid Param.");
        return;
    }
    m_Params = param;
}

void GuideHandCommand::OnStart() {
    Vantrel::UIMgr::S().OpenPanelTop(Vantrel::UIID::GuideHandPanel, m_Params);
}

void GuideHandCommand::OnFinish(bool forceClean) {
    if (forceClean) Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::GuideHandPanel);
}
