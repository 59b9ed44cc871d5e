// ScreenTouchCommand: the guide command that finishes the step on the first press (or release) of the
// primary pointer anywhere on the screen.
#pragma once

#include "guide/AbstractGuideCommand.h"

class ScreenTouchCommand : public AbstractGuideCommand {
public:
    // Value 0: an integer, not 0 to finish on the press; none or 0 finishes on the release.
    void SetParam(const GuideParams& param) override;
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void Update();

    // Finish on the press rather than on the release.
    bool m_ExcuteGameClick = false;
};
