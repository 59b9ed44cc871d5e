// UIClipAutoJumpCommand: the guide command that shows the cut-out overlay and finishes the step on the
// release of a press on the node.
#pragma once

#include "guide/AbstractGuideCommand.h"

class UIClipAutoJumpCommand : public AbstractGuideCommand {};
