// PauseCommand: the guide command that holds the game's time scale at 0 while the step runs.
#pragma once

#include "guide/AbstractGuideCommand.h"

class PauseCommand : public AbstractGuideCommand {};
