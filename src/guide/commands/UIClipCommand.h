// UIClipCommand: the guide command that shows the cut-out overlay around a node while the step runs.
#pragma once

#include "guide/AbstractGuideCommand.h"

class UIClipCommand : public AbstractGuideCommand {};
