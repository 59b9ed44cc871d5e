// ShieldPanel: the screen shield that blocks input while something runs.
#pragma once

#include "services/ui/AbstractPanel.h"

class ShieldPanel : public Vantrel::AbstractPanel {};
