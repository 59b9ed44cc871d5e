// AddHPPanel: the HP offer, opened when the player lacks HP: one rewarded advert for ADGainHP HP, or the way
// to the shop. It shows the day's HP-by-advert count but neither checks nor spends it.
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "services/ui/AbstractPanel.h"

class AddHPPanel : public Vantrel::AbstractPanel {
public:
    void LayoutFields(Engine::PrefabFields& fields) override;
    // Binds the buttons.
    void OnPanelInit() override;
    // Shows the day's count in "UI_AddHp_RemainTime", then sends OpenAddHPPanel. Arguments are ignored.
    void OnPanelOpen(const std::vector<std::any>& args) override;

    // Asks for a rewarded advert; once it was shown and rewarded, grants the HP and closes.
    void OnClickAccept();
    // Refuse and no-shop: closes.
    void OnClickRefuse();
    // Closes and opens the shop on the top layer.
    void OnClickGotoShop();

    Engine::Ref<Engine::Button> acceptBtn;
    Engine::Ref<Engine::Button> refuseBtn;
    Engine::Ref<Engine::Button> noShopBtn;
    Engine::Ref<Engine::Button> gotoShopBtn;
    Engine::Ref<Engine::Text> remainTimeText;
    Engine::Ref<Engine::GameObject> adPanelGo;
    Engine::Ref<Engine::GameObject> gotoShopPanelGo;
};
