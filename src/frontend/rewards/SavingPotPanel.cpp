/*
 * Offers one drawn reward in return for a rewarded advert. Opening draws a row and shows its
 * sprite and sum; accepting hands that row to the advert's callback, and a successful result pays
 * it, closes the panel and sends the events. The row travels with the request, so the payout does
 * not depend on what the panel holds when the advert ends.
 */
#include "frontend/rewards/SavingPotPanel.h"

#include "core/Format.h"
#include "core/event/EventSystem.h"
#include "frontend/ads/AdDisPlayer.h"
#include "frontend/analytics/DataAnalysisComponent.h"
#include "frontend/rewards/AchieveDefine.h"
#include "frontend/rewards/HPAdBudget.h"
#include "frontend/rewards/RewardCalls.h"
#include "frontend/rewards/RewardType.h"

#include <string>

void SavingPotPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("acceptBtn", acceptBtn);
    fields.Reference("refuseBtn", refuseBtn);
    fields.Reference("rewardImage", rewardImage);
    fields.Reference("sumText", sumText);
}

void SavingPotPanel::OnPanelInit() {
    if (acceptBtn) acceptBtn->onClick().AddListener([this] { OnClickAccept(); });
    if (refuseBtn) refuseBtn->onClick().AddListener([this] { OnClickRefuse(); });
}

void SavingPotPanel::OnPanelOpen(const std::vector<std::any>&) {
    savingPotData = nullptr;
    savingPotData = DrawSavingPot(random);
    if (!savingPotData) {
        CloseSelfPanel();
        return;
    }
    if (rewardImage) rewardImage->SetSprite(RewardCalls::RewardSprite(savingPotData->Type));
    if (sumText) sumText->SetText(Vantrel::Format("+{0}", savingPotData->Sum));
}

void SavingPotPanel::OnClickAccept() {
    const Row row = savingPotData;
    const Engine::Ref<SavingPotPanel> self(this);
    AdDisPlayer::ShowAD(
        ADGroup::Reward0,
        [self, row](bool isShowSuccess, bool isRewardSuccess, bool) {
            // The panel is tested before use because the advert ends later; a result that finds no
            // panel pays nothing.
            if (self) self->OnAdvertResult(row, isShowSuccess, isRewardSuccess);
        },
        true);
}

void SavingPotPanel::OnClickRefuse() {
    RewardCalls::PlayClick();
    CloseSelfPanel();
}

void SavingPotPanel::OnAdvertResult(const Row& row, bool isShowSuccess, bool isRewardSuccess) {
    if (!isShowSuccess || !isRewardSuccess) return;
    // Counted before the row is checked, so a watched advert counts even when there is no row to
    // pay.
    RewardCalls::CountInCurrentChapter(AchieveDefine::WatchAD);
    if (!row) return;
    // The HP budget is spent only when Grant reports success.
    if (RewardCalls::Grant(row->Type, row->Sum) && row->Type == static_cast<int>(RewardType::HP))
        HPAdBudget::Spend();
    CloseSelfPanel();
    Vantrel::EventSystem::S().Send(Vantrel::GEID::ResetSavingPotTime);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::UpdateShowData);
    if (DataAnalysisComponent* analytics = DataAnalysisComponent::S)
        analytics->CustomValueEvent("AD_Reward_SavingPot", std::to_string(row->Type), "");
}
