// SavingPotPanel: the saving pot. Each opening draws one reward from the saving-pot table by weight and
// offers it for one rewarded advert; a paid reward restarts the main menu's saving-pot cycle.
#pragma once

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "frontend/rewards/RewardDraw.h"
#include "services/config/tables/SavingPotTable.h"
#include "services/ui/AbstractPanel.h"

#include <memory>

class SavingPotPanel : public Vantrel::AbstractPanel {
public:
    using Row = std::shared_ptr<const TDSavingPot>;

    void LayoutFields(Engine::PrefabFields& fields) override;
    void OnPanelInit() override;
    // Draws the reward and shows it; with nothing to draw the panel closes at once.
    void OnPanelOpen(const std::vector<std::any>& args) override;

    // Asks for a rewarded advert for the reward shown.
    void OnClickAccept();
    void OnClickRefuse();
    // The advert for `row`: when it was shown and rewarded, WatchAD is counted, the reward granted (HP also
    // spends the HP-by-advert budget), the panel closed, ResetSavingPotTime and UpdateShowData sent and the
    // analytics told.
    void OnAdvertResult(const Row& row, bool isShowSuccess, bool isRewardSuccess);

    Engine::Ref<Engine::Button> acceptBtn;
    Engine::Ref<Engine::Button> refuseBtn;
    Engine::Ref<Engine::Image> rewardImage;
    Engine::Ref<Engine::Text> sumText;
    // The row drawn at the last opening; null when there was none.
    Row savingPotData;
    // The draw's random source; the uniform one when empty.
    RewardRandom random;
};
