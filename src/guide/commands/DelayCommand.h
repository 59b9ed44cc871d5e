// DelayCommand: the guide command that finishes the step after a delay on scaled time.
#pragma once

#include "guide/AbstractGuideCommand.h"

class DelayCommand : public AbstractGuideCommand {};
