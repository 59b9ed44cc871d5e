/*
 * Shows one achievement that it points to but does not own. Init binds the target, rebuilds the
 * icons and rewires the button; UpdateData then redraws the bar and claimed mark from current
 * values and can be repeated. A tap on claim pays out through the achievement and announces it by
 * events. Returning to the pool destroys the icons.
 */
#include "frontend/rewards/AchievementItem.h"

#include "core/event/EventSystem.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "frontend/rewards/AchievePart.h"
#include "frontend/rewards/RewardCalls.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "stage/runtime/GameMgr.h"

#include <string>

void AchievementItem::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("claimBtn", claimBtn);
    fields.Reference("unlockGo", unlockGo);
    fields.Reference("rewardFlagGo", rewardFlagGo);
    fields.Reference("descriptionText", descriptionText);
    fields.Reference("rewardGo", rewardGo);
}

void AchievementItem::OnCloned(const Engine::CloneMap& map) {
    // Points the clone at its own children instead of those of the row it was copied from.
    claimBtn = map.Map(claimBtn.get());
    unlockGo = map.Map(unlockGo.get());
    rewardFlagGo = map.Map(rewardFlagGo.get());
    descriptionText = map.Map(descriptionText.get());
    rewardGo = map.Map(rewardGo.get());
    // Empties the list without destroying anything, unlike ClearRewards, since entries taken over
    // from the source would name the source's icons.
    rewardList.clear();
    achievement = nullptr;
}

void AchievementItem::Init(Achievement* target) {
    achievement = target;
    // Runs before the early return below, so a reused row drops the previous target's icons even
    // when the new target is null.
    ClearRewards();
    if (rewardGo) rewardGo->SetActive(false);
    const auto& row = achievement ? achievement->tDAchievement() : nullptr;
    if (descriptionText) descriptionText->SetText(row ? row->Description.value_or("") : std::string());
    if (claimBtn) {
        // Rows are bound again on reuse; without this, one tap would run the claim handler several
        // times.
        claimBtn->onClick().RemoveAllListeners();
        claimBtn->onClick().AddListener([this] { OnClickClaim(); });
    }
    if (rewardFlagGo) rewardFlagGo->SetActive(achievement && achievement->Rewarded());
    if (!achievement || !rewardGo) return;
    // Without the atlas the icons keep the template's sprite, but their amounts are still written.
    const bool icons = GameMgr::S().rewardAtlas != nullptr;
    // Three rewards sit at x 180, 105 and 30, in the order of the reward map.
    float x = kRewardX;
    for (const auto& [type, amount] : achievement->RewardMap()) {
        Engine::GameObject* icon = Engine::Instantiate(*rewardGo.get(), transform());
        if (!icon) continue;
        Engine::Transform* t = icon->transform();
        t->SetLocalScale(Engine::Vec3::one());
        t->SetLocalPosition({x, 0, 0});
        if (auto* image = icon->GetComponent<Engine::Image>(); image && icons)
            image->SetSprite(RewardCalls::RewardIcon(type));
        if (auto* text = icon->GetComponentInChildren<Engine::Text>(true))
            text->SetText(std::to_string(amount));
        // The template was hidden above, so each copy is switched on explicitly, after its sprite
        // and amount are set.
        icon->SetActive(true);
        rewardList.emplace_back(icon);
        x -= kRewardStep;
    }
}

void AchievementItem::UpdateData() {
    if (!achievement) return;
    if (Engine::GameObject* bar = unlockGo.get()) {
        auto* rect = dynamic_cast<Engine::RectTransform*>(bar->transform());
        auto* parent = rect ? dynamic_cast<Engine::RectTransform*>(rect->parent()) : nullptr;
        // The bar's width is a share of its parent's, so both must be RectTransforms. If not, just
        // the bar is skipped and the claimed mark below still updates.
        if (rect && parent) {
            const auto* part = dynamic_cast<const AchievePart*>(achievement);
            const auto& row = achievement->tDAchievement();
            // A part's CurValue counts finished children, so it is divided by the number of
            // children: 3 finished of 4 gives 0.75 of the parent's width. The part row's
            // TargetValue is not used. A target of 0 avoids the division and fills the bar.
            const int target =
                part ? static_cast<int>(part->achieveMap.size()) : (row ? row->TargetValue : 0);
            const float share =
                target > 0 ? static_cast<float>(achievement->CurValue()) / static_cast<float>(target) : 1.0f;
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                            parent->rect().width * share);
        }
    }
    if (rewardFlagGo) rewardFlagGo->SetActive(achievement->Rewarded());
}

void AchievementItem::OnClickClaim() {
    // The button stays bound in every state, so this test is what stops an early claim or a second
    // payout.
    if (!achievement || achievement->Rewarded() || !achievement->Finished()) return;
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::FindedItem));
    // The claim is made before the events go out, so a handler that reads the achievement finds
    // the updated state.
    achievement->Rewarded(true);
    if (rewardFlagGo) rewardFlagGo->SetActive(true);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::UpdateShowData);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::UpdateBtnState);
}

void AchievementItem::OnReset2Cache() {
    ClearRewards();
}

void AchievementItem::ClearRewards() {
    for (const Engine::Ref<Engine::GameObject>& icon : rewardList)
        if (icon) Engine::Destroy(icon.get());
    rewardList.clear();
}
