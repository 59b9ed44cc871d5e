// ButtonHackCommand: the guide command that passes a press and a click through the overlay to the target
// node, then finishes the step.
#pragma once

#include "guide/AbstractGuideCommand.h"

class ButtonHackCommand : public AbstractGuideCommand {};
