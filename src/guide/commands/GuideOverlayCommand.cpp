/*
 * Stores a command's values and passes them to its overlay on opening; closing needs only the
 * panel id.
 */
#include "guide/commands/GuideOverlayCommand.h"

#include "core/log/Log.h"
#include "services/ui/UIMgr.h"

void GuideOverlayCommand::KeepValues(const GuideParams& param, std::string_view command) {
    if (param.empty()) {
        Vantrel::Log::W("{0} Init With Invalid Param.", command);
        return;
    }
    // An empty list returns earlier, leaving any values already stored untouched.
    m_Params = param;
}

void GuideOverlayCommand::OpenOverlay() const {
    Vantrel::UIMgr::S().OpenPanelTop(m_Overlay, m_Params);
}

void GuideOverlayCommand::CloseOverlay() const {
    Vantrel::UIMgr::S().ClosePanel(m_Overlay);
}
