// IAchievement: the contract of one achievement: its table row, progress and claim, both read from the save.
#pragma once

#include "core/collections/OrderedMap.h"
#include "frontend/rewards/RewardType.h"
#include "services/config/tables/AchievementTable.h"

#include <memory>

class IAchievement {
public:
    virtual ~IAchievement() = default;

    // Null until SetData.
    virtual const std::shared_ptr<const TDAchievement>& tDAchievement() const = 0;
    virtual bool Finished() const = 0;
    virtual bool Rewarded() const = 0;
    // Claims: grants the rewards and records the claim, whatever the value.
    virtual void Rewarded(bool value) = 0;
    virtual int CurValue() const = 0;
    // Kind to amount, in the order of the row's Reward text.
    virtual const Vantrel::OrderedMap<RewardType, int>& RewardMap() const = 0;
    virtual void SetData(std::shared_ptr<const TDAchievement> row) = 0;
    virtual void UpdateValue(int value) = 0;
    virtual void DispenseReward() = 0;
};
