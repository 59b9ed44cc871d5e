// MainPanel: the main menu screen.
#pragma once

#include "services/ui/AbstractPanel.h"

class MainPanel : public Vantrel::AbstractPanel {};
