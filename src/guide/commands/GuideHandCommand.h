// GuideHandCommand: the guide command that shows the pointing-hand overlay while the step runs.
#pragma once

#include "guide/AbstractGuideCommand.h"

class GuideHandCommand : public AbstractGuideCommand {};
