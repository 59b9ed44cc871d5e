// GuideOverlayCommand: the base of the commands that show a tutorial overlay: the panel is opened on top of
// every other panel with the command's values and closed again when the step ends.
#pragma once

#include "guide/AbstractGuideCommand.h"
#include "services/ui/UIID.h"

#include <string_view>

class GuideOverlayCommand : public AbstractGuideCommand {
protected:
    explicit GuideOverlayCommand(Vantrel::UIID overlay) : m_Overlay(overlay) {}

    // Keeps the values as the overlay's open arguments; an empty list is warned about ("<command> Init With
    // Invalid Param.") and keeps none.
    void KeepValues(const GuideParams& param, std::string_view command);
    void OpenOverlay() const;
    void CloseOverlay() const;

    // The overlay's open arguments, passed on unchanged.
    GuideParams m_Params;

private:
    Vantrel::UIID m_Overlay;
};
