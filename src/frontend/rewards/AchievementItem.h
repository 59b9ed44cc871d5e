// AchievementItem: one row of the achievement panel (also a part's header row): description, progress bar,
// reward icons, claimed mark and claim button.
#pragma once

#include "core/pool/PoolObjectReset.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"

#include <vector>

class Achievement;

class AchievementItem : public Vantrel::PoolObjectReset {
public:
    // Local x of the first reward icon and the step to each next one (leftwards).
    static constexpr float kRewardX = 180.0f;
    static constexpr float kRewardStep = 75.0f;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    // Shows the achievement's description, claimed mark and one icon per reward; binds the claim button.
    void Init(Achievement* achievement);
    // The bar's width from CurValue over the target (a part's achievement count for a header row, full when
    // that is 0) and the claimed mark.
    void UpdateData();
    // Claims a finished, unclaimed achievement, then sends UpdateShowData and UpdateBtnState.
    void OnClickClaim();
    // Destroys the reward icons.
    void OnReset2Cache() override;

    Engine::Ref<Engine::Button> claimBtn;
    Engine::Ref<Engine::GameObject> unlockGo;
    Engine::Ref<Engine::GameObject> rewardFlagGo;
    Engine::Ref<Engine::Text> descriptionText;
    // Template of one reward icon (an image with an amount text as child); hidden.
    Engine::Ref<Engine::GameObject> rewardGo;
    std::vector<Engine::Ref<Engine::GameObject>> rewardList;
    // Owned by the achievement tree, which outlives the panel's rows.
    Achievement* achievement = nullptr;

private:
    void ClearRewards();
};
