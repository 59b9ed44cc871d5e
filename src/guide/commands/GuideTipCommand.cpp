/*
 * Keeps the step's parameters, opens the tip panel on top with them at the start and closes it at
 * the end; an empty list leaves the parameters already held untouched.
 */
#include "guide/commands/GuideTipCommand.h"

#include "core/log/Log.h"
#include "services/ui/UIMgr.h"

void GuideTipCommand::SetParam(const GuideParams& param) {
    if (param.empty()) {
        Vantrel::Log::W("GuideTipCommand Init With Invalid Param.");
        return;
    }
    m_Params = param;
}

void GuideTipCommand::OnStart() {
    Vantrel::UIMgr::S().OpenPanelTop(Vantrel::UIID::GuideTipPanel, m_Params);
}

void GuideTipCommand::OnFinish(bool forceClean) {
    Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::GuideTipPanel);
}
