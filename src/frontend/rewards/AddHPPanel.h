// AddHPPanel: the add-HP offer. Opening it tells the guide through the OpenAddHPPanel event.
#pragma once

#include "services/ui/AbstractPanel.h"

class AddHPPanel : public Vantrel::AbstractPanel {
public:
    void OnPanelOpen(const std::vector<std::any>& args) override;
};
