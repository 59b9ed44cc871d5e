// GuideTipCommand: the guide command that shows the tip bubble overlay while the step runs; it never
// finishes the step.
#pragma once

#include "guide/AbstractGuideCommand.h"

class GuideTipCommand : public AbstractGuideCommand {
public:
    // The overlay's open arguments; an empty list is warned about and keeps none.
    void SetParam(const GuideParams& param) override;
    // Opens GuideTipPanel on top.
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    GuideParams m_Params;
};
