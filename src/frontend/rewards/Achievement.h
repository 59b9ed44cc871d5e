// Achievement: one counted goal of a chapter, backed by its table row and its save record. A missing save
// record reads as a count of 0, not claimed.
#pragma once

#include "core/system/Type.h"
#include "frontend/rewards/AchieveAttribute.h"
#include "frontend/rewards/IAchievement.h"

#include <optional>
#include <string_view>

class Achievement : public IAchievement {
public:
    // Every class derived from Achievement carries the marker and can be made as an Achievement.
    template <class Self> static void Describe(Vantrel::TypeBuilder<Self>& type) {
        type.template With<AchieveAttribute>();
        type.template As<Achievement>();
    }

    const std::shared_ptr<const TDAchievement>& tDAchievement() const override { return tdAchievement; }
    // CurValue has reached TargetValue.
    bool Finished() const override;
    bool Rewarded() const override;
    // Grants every reward in order, records the claim and reports it; nothing without a row.
    void Rewarded(bool value) override;
    // The save's count, never above TargetValue.
    int CurValue() const override;
    const Vantrel::OrderedMap<RewardType, int>& RewardMap() const override { return rewardMap; }
    // Keeps the row and reads its Reward text: "type:amount" pieces separated by ";". Empty pieces are
    // skipped; a malformed piece or a kind named again is logged and left out.
    void SetData(std::shared_ptr<const TDAchievement> row) override;
    // Adds to the save's count of the row's Id.
    void UpdateValue(int value) override;
    void DispenseReward() override {}

    // The row's Id, or nothing without a row.
    std::optional<int> Id() const;

    std::shared_ptr<const TDAchievement> tdAchievement;
    Vantrel::OrderedMap<RewardType, int> rewardMap;
};
