// ShopPanel: the shop screen.
#pragma once

#include "services/ui/AbstractPanel.h"

class ShopPanel : public Vantrel::AbstractPanel {};
