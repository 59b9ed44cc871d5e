// ShieldPanel: a panel that is only its layout, covering what lies below it. Nothing in the game's flow opens
// it; the guide's open-panel command can.
#pragma once

#include "services/ui/AbstractPanel.h"

class ShieldPanel : public Vantrel::AbstractPanel {};
