// GamingRewardPanel: the in-stage reward offer.
#pragma once

#include "services/ui/AbstractPanel.h"

class GamingRewardPanel : public Vantrel::AbstractPanel {};
