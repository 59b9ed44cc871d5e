#include "guide/commands/UIClipCommand.h"
#include "guide/IRuntimeParam.h"

#include "engine/Transform.h"
#include "services/ui/UIMgr.h"

void UIClipCommand::SetParam(const GuideParams& param) {
    m_Params = param;
    m_Finder = param.empty() ? nullptr : ParamObject<IUINodeFinder>(param, param.size() - 1);
}

void UIClipCommand::OnStart() {
    if (m_Finder) m_TargetButton = m_Finder->FindNode(false);
    Vantrel::UIMgr::S().OpenPanelTop(Vantrel::UIID::UIUnmaskPanel, m_Params);
}

void UIClipCommand::OnFinish(bool forceClean) {
    Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::UIUnmaskPanel);
}
