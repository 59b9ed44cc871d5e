/*
 * Draws one reward per opening, shows it behind a button with a countdown, and pays it through an
 * advert after the stage. Control splits at OnClickAccept: the panel closes at once, while the
 * GameOver listener and acceptedRewardData carry the offer on to OnGameOverReward and OnADResult.
 * Refusing or letting the countdown run out closes without registering anything. showTimeIndex
 * ties the timer to one opening, and a tick that finds it at -1 is ignored.
 */
#include "frontend/rewards/GamingRewardPanel.h"

#include "core/Format.h"
#include "core/timer/Timer.h"
#include "engine/tween/Tweens.h"
#include "frontend/ads/AdDisPlayer.h"
#include "frontend/analytics/AnaDefine.h"
#include "frontend/analytics/DataAnalysisComponent.h"
#include "frontend/rewards/AchieveDefine.h"
#include "frontend/rewards/HPAdBudget.h"
#include "frontend/rewards/RewardCalls.h"
#include "frontend/rewards/RewardDraw.h"
#include "frontend/rewards/RewardType.h"

#include <string>

void GamingRewardPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("savingPotBtn", savingPotBtn);
    fields.Reference("panelGo", panelGo);
    fields.Reference("acceptBtn", acceptBtn);
    fields.Reference("refuseBtn", refuseBtn);
    fields.Reference("closeBtn", closeBtn);
    fields.Reference("rewardImage", rewardImage);
    fields.Reference("sumText", sumText);
}

void GamingRewardPanel::OnPanelInit() {
    if (savingPotBtn) {
        savingPotBtn->onClick().AddListener([this] { OnClickOffer(); });
        // Taken before any slide has moved the button; each slide ends at this point.
        savingPotPos = savingPotBtn->transform()->position();
    }
    if (acceptBtn) acceptBtn->onClick().AddListener([this] { OnClickAccept(); });
    if (refuseBtn) refuseBtn->onClick().AddListener([this] { OnClickRefuse(); });
    if (closeBtn) closeBtn->onClick().AddListener([this] { OnClickRefuse(); });
}

void GamingRewardPanel::OnPanelOpen(const std::vector<std::any>&) {
    // Both are hidden before the draw, so the early return below leaves nothing of an earlier
    // opening on screen.
    if (panelGo) panelGo->SetActive(false);
    Engine::Button* button = savingPotBtn.get();
    if (button) button->gameObject()->SetActive(false);
    gamingRewardData = DrawGamingReward();
    if (!gamingRewardData) return;

    const std::optional<RewardType> type = RewardTypeFrom(gamingRewardData->Type);
    if (Engine::Image* image = rewardImage.get()) {
        image->SetSprite(type ? RewardCalls::RewardIcon(*type) : nullptr);
        image->gameObject()->SetActive(true);
    }
    if (sumText) sumText->SetText(std::to_string(gamingRewardData->Sum));

    if (showTimeIndex != -1) Vantrel::Timer::S().Cancel(showTimeIndex);
    remainTime = kShowSeconds;
    ShowRemainTime();
    // Repeats as often as the starting seconds, so tick 30 takes remainTime from 1 to 0 and closes
    // the panel.
    showTimeIndex = Vantrel::Timer::S().Post2Really(
        this, [this](int) { OnCountdownTick(); }, 1.0f, kShowSeconds);

    if (!button) return;
    Engine::Transform* t = button->transform();
    // A slide left from an earlier opening would keep pulling the button while it is being placed.
    Engine::Tweens::Kill(t);
    t->SetPosition(savingPotPos);
    // The offset is applied in local space, while the tween ends at the world position: a resting
    // local x of 200 starts at 150.
    Engine::Vec3 start = t->localPosition();
    start.x -= kSlideOffset;
    t->SetLocalPosition(start);
    button->gameObject()->SetActive(true);
    Engine::Tweens::Move(t, savingPotPos, kSlideTime).SetEase(Engine::Ease::Linear);
}

void GamingRewardPanel::OnPanelClose() {
    if (showTimeIndex != -1) Vantrel::Timer::S().Cancel(showTimeIndex);
    showTimeIndex = -1;
}

void GamingRewardPanel::OnCountdownTick() {
    if (showTimeIndex == -1) return;
    ShowRemainTime();
    remainTime -= 1;
    if (remainTime <= 0) CloseSelfPanel();
}

void GamingRewardPanel::ShowRemainTime() {
    Engine::Button* button = savingPotBtn.get();
    // The first call comes while the button is still inactive, so the search must include inactive
    // children.
    Engine::Text* text = button ? button->GetComponentInChildren<Engine::Text>(true) : nullptr;
    if (text) text->SetText(Vantrel::Format(kTimeFormat, remainTime / 60, remainTime % 60));
}

void GamingRewardPanel::OnClickOffer() {
    RewardCalls::PlayClick();
    if (panelGo) panelGo->SetActive(true);
}

void GamingRewardPanel::OnClickAccept() {
    RewardCalls::PlayClick();
    // Kept apart from gamingRewardData, which a later opening overwrites.
    acceptedRewardData = gamingRewardData;
    Vantrel::EventSystem::S().Register(Vantrel::GEID::GameOver, this, &GamingRewardPanel::OnGameOverReward);
    CloseSelfPanel();
}

void GamingRewardPanel::OnClickRefuse() {
    RewardCalls::PlayClick();
    CloseSelfPanel();
}

void GamingRewardPanel::OnGameOverReward(int, const Vantrel::EventParams&) {
    // Leaving the event first makes one acceptance ask for one advert, not one at every later
    // stage end.
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::GameOver, this, &GamingRewardPanel::OnGameOverReward);
    const Engine::Ref<GamingRewardPanel> self(this);
    AdDisPlayer::ShowAD(
        ADGroup::Reward0,
        [self](bool shown, bool rewarded, bool) {
            if (self) self->OnADResult(shown, rewarded);
        },
        true);
}

void GamingRewardPanel::OnADResult(bool shown, bool rewarded) {
    if (!shown || !rewarded) return;
    RewardCalls::CountInCurrentChapter(AchieveDefine::WatchAD);
    // Emptied before paying, so a repeated result finds no row and grants nothing; WatchAD above
    // is counted even then.
    const std::shared_ptr<const TDGamingReward> row = std::move(acceptedRewardData);
    acceptedRewardData.reset();
    if (!row) return;
    const std::optional<RewardType> type = RewardTypeFrom(row->Type);
    if (type) {
        GrantReward(*type, row->Sum);
        if (*type == RewardType::HP) HPAdBudget::Spend();
    }
    // Sent even when the row's type is no known kind and nothing was granted.
    if (DataAnalysisComponent* analytics = DataAnalysisComponent::S)
        analytics->CustomValueEvent(AnaDefine::AD_Reward_Gaming, std::to_string(row->Type), "");
}
