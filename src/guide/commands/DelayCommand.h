// DelayCommand: the guide command that finishes the step a number of seconds of scaled time after it starts
// (so it waits while the game is paused).
#pragma once

#include "guide/AbstractGuideCommand.h"

class DelayCommand : public AbstractGuideCommand {
public:
    ~DelayCommand() override;

    // Value 0: the seconds; none keeps 0.
    void SetParam(const GuideParams& param) override;
    void OnStart() override;
    // Cancels the pending timer.
    void OnFinish(bool forceClean) override;

private:
    void CancelTimer();

    // The pending timer's id; -1 for none.
    int m_Timer = -1;
    // Seconds of scaled time.
    float m_Delay = 0.0f;
};
