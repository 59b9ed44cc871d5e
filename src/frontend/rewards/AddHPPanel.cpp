/*
 * Runs the HP offer: it shows the remaining count when opened and leads each button to one of
 * three outcomes, an advert for HP, closing, or the shop. The advert path is asynchronous, so the
 * panel stays open until the result arrives, and that path closes it only after a rewarded advert.
 * Refusing and going to the shop close it at once.
 */
#include "frontend/rewards/AddHPPanel.h"

#include "core/Format.h"
#include "core/event/EventSystem.h"
#include "frontend/ads/AdDisPlayer.h"
#include "frontend/rewards/HPAdBudget.h"
#include "frontend/rewards/RewardCalls.h"
#include "frontend/rewards/RewardType.h"
#include "services/config/tables/ConstTable.h"
#include "services/config/tables/LanguageTable.h"
#include "services/ui/UIMgr.h"

#include <string>

namespace {

void Click() {
    RewardCalls::PlayClick();
}

} // namespace

void AddHPPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("acceptBtn", acceptBtn);
    fields.Reference("refuseBtn", refuseBtn);
    fields.Reference("noShopBtn", noShopBtn);
    fields.Reference("gotoShopBtn", gotoShopBtn);
    fields.Reference("remainTimeText", remainTimeText);
    fields.Reference("adPanelGo", adPanelGo);
    fields.Reference("gotoShopPanelGo", gotoShopPanelGo);
}

void AddHPPanel::OnPanelInit() {
    if (acceptBtn) acceptBtn->onClick().AddListener([this] { OnClickAccept(); });
    if (refuseBtn) refuseBtn->onClick().AddListener([this] { OnClickRefuse(); });
    if (noShopBtn) noShopBtn->onClick().AddListener([this] { OnClickRefuse(); });
    if (gotoShopBtn) gotoShopBtn->onClick().AddListener([this] { OnClickGotoShop(); });
}

void AddHPPanel::OnPanelOpen(const std::vector<std::any>&) {
    if (remainTimeText) {
        const auto language = LanguageTable::S();
        const std::string format = language ? language->GetValueByKey("UI_AddHp_RemainTime") : std::string();
        remainTimeText->SetText(Vantrel::Format(format, HPAdBudget::Count()));
    }
    Vantrel::EventSystem::S().Send(Vantrel::GEID::OpenAddHPPanel, Vantrel::EventParams{});
}

void AddHPPanel::OnClickAccept() {
    // The callback tests this reference because the panel may be gone when the advert ends; the
    // grant comes before that test, so the HP is paid either way.
    const Engine::Ref<AddHPPanel> self(this);
    AdDisPlayer::ShowAD(
        ADGroup::Reward0,
        [self](bool shown, bool rewarded, bool) {
            // An advert that was not shown or not rewarded leaves the offer open for another try.
            if (!shown || !rewarded) return;
            const auto constants = ConstTable::S();
            // Without the constants table the amount is 0.
            GrantReward(RewardType::HP, constants ? constants->ADGainHP : 0);
            if (self) self->CloseSelfPanel();
        },
        true);
}

void AddHPPanel::OnClickRefuse() {
    Click();
    CloseSelfPanel();
}

void AddHPPanel::OnClickGotoShop() {
    Click();
    CloseSelfPanel();
    Vantrel::UIMgr::S().OpenPanelTop(Vantrel::UIID::ShopPanel);
}
