// GuideTipPanel: the tutorial overlay with the tip bubble.
#pragma once

#include "services/ui/AbstractPanel.h"

class GuideTipPanel : public Vantrel::AbstractPanel {};
