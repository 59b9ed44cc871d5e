// StartBattlePanel: the portrait screen shown before a side mission.
#pragma once

#include "services/ui/AbstractPanel.h"

class StartBattlePanel : public Vantrel::AbstractPanel {};
