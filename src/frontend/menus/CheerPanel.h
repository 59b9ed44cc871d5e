// CheerPanel: the closing screen shown instead of the stages not yet playable. Its exit button closes every
// shown panel and returns to the title.
#pragma once

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "services/ui/AbstractPanel.h"

class CheerPanel : public Vantrel::AbstractPanel {
public:
    void LayoutFields(Engine::PrefabFields& fields) override;
    // Binds exitBtn to OnClickExit.
    void OnPanelInit() override;
    void OnClickExit();

private:
    Engine::Ref<Engine::Button> exitBtn;
};
