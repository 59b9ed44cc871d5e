// GuideHandCommand: the guide command that shows the pointing-hand overlay while the step runs; it never
// finishes the step.
#pragma once

#include "guide/commands/GuideOverlayCommand.h"

class GuideHandCommand : public GuideOverlayCommand {
public:
    GuideHandCommand() : GuideOverlayCommand(Vantrel::UIID::GuideHandPanel) {}

    // The overlay's open arguments; an empty list is warned about and keeps none.
    void SetParam(const GuideParams& param) override { KeepValues(param, "GuideHandCommand"); }
    // Opens GuideHandPanel on top.
    void OnStart() override { OpenOverlay(); }
    // Closes it when `forceClean` (always so at the end of a step).
    void OnFinish(bool forceClean) override {
        if (forceClean) CloseOverlay();
    }
};
