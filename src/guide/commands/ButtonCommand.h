// ButtonCommand: the guide command that finishes the step when the target button is clicked.
#pragma once

#include "guide/AbstractGuideCommand.h"

class ButtonCommand : public AbstractGuideCommand {};
