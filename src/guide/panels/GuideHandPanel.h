// GuideHandPanel: the tutorial overlay with the pointing hand.
#pragma once

#include "services/ui/AbstractPanel.h"

class GuideHandPanel : public Vantrel::AbstractPanel {};
