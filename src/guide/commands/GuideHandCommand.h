// GuideHandCommand: the guide command that shows the pointing-hand overlay while the step runs; it never
// finishes the step.
#pragma once

#include "guide/AbstractGuideCommand.h"

class GuideHandCommand : public AbstractGuideCommand {
public:
    // The overlay's open arguments; an empty list is warned about and keeps none.
    void SetParam(const GuideParams& param) override;
    // Opens GuideHandPanel on top.
    void OnStart() override;
    // Closes it when `forceClean` (always so at the end of a step).
    void OnFinish(bool forceClean) override;

private:
    GuideParams m_Params;
};
