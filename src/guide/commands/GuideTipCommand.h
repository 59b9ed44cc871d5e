// GuideTipCommand: the guide command that shows the tip bubble overlay while the step runs.
#pragma once

#include "guide/AbstractGuideCommand.h"

class GuideTipCommand : public AbstractGuideCommand {};
