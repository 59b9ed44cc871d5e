// PauseCommand: the guide command that holds the game's time scale at 0 while the step runs: scaled timers,
// tickers and tweens stop, real-time ones go on. It never finishes the step.
#pragma once

#include "guide/AbstractGuideCommand.h"

class PauseCommand : public AbstractGuideCommand {
public:
    void OnStart() override;
    // Sets the time scale back to 1.
    void OnFinish(bool forceClean) override;
};
