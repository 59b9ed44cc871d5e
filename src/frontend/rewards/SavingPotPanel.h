// SavingPotPanel: the saving pot.
#pragma once

#include "services/ui/AbstractPanel.h"

class SavingPotPanel : public Vantrel::AbstractPanel {};
