// Achievement kinds that nothing counts: they show no progress and finish only with a TargetValue of 0.
#pragma once

#include "frontend/rewards/Achievement.h"

class AchieveUncounted : public Achievement {
public:
    int CurValue() const override { return 0; }
    void UpdateValue(int) override {}
};

// Collected items: not counted.
class AchieveItemCollect : public AchieveUncounted {};

// Passed stages: not counted.
class AchievePassStage : public AchieveUncounted {};
