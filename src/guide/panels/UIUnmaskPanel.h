// UIUnmaskPanel: the tutorial overlay whose cut-out lets clicks through to the control below.
#pragma once

#include "services/ui/AbstractPanel.h"

class UIUnmaskPanel : public Vantrel::AbstractPanel {};
