// LoadingPanel: the loading screen shown while the services start; what it shows is its layout. Closing it
// stops the menu music.
#pragma once

#include "services/ui/AbstractPanel.h"

class LoadingPanel : public Vantrel::AbstractPanel {
public:
    void OnPanelClose() override;
};
