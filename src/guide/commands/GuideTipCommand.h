// GuideTipCommand: the guide command that shows the tip bubble overlay while the step runs; it never
// finishes the step.
#pragma once

#include "guide/commands/GuideOverlayCommand.h"

class GuideTipCommand : public GuideOverlayCommand {
public:
    GuideTipCommand() : GuideOverlayCommand(Vantrel::UIID::GuideTipPanel) {}

    // The overlay's open arguments; an empty list is warned about and keeps none.
    void SetParam(const GuideParams& param) override { KeepValues(param, "GuideTipCommand"); }
    // Opens GuideTipPanel on top.
    void OnStart() override { OpenOverlay(); }
    void OnFinish(bool forceClean) override { CloseOverlay(); }
};
