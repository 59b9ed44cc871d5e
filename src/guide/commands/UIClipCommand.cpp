/*
 * Passes all its values to the cut-out overlay and resolves the node through the last one at the
 * start.
 */
#include "guide/commands/UIClipCommand.h"

#include "guide/IRuntimeParam.h"

void UIClipCommand::SetParam(const GuideParams& param) {
    m_Params = param;
    // The empty test comes first because size() - 1 would wrap around.
    m_Finder = param.empty() ? nullptr : ParamObject<IUINodeFinder>(param, param.size() - 1);
}

void UIClipCommand::OnStart() {
    if (m_Finder) m_TargetButton = m_Finder->FindNode(false);
    OpenOverlay();
}
