// ScreenTouchCommand: the guide command that finishes the step on a press or a release anywhere on the
// screen.
#pragma once

#include "guide/AbstractGuideCommand.h"

class ScreenTouchCommand : public AbstractGuideCommand {};
