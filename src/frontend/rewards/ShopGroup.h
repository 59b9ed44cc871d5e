// ShopGroup: a group of the shop's rows in the shop layout. It has no panel id and does nothing itself; the
// shop places the rows.
#pragma once

#include "services/ui/AbstractPanel.h"

class ShopGroup : public Vantrel::AbstractPanel {
public:
    void OnPanelInit() override {}
    void OnPanelOpen(const std::vector<std::any>&) override {}
    void OnPanelClose() override {}
};
