/*
 * Sets S before the tree is built and the opener registered; teardown runs in reverse and clears S
 * only while it still points to this component.
 */
#include "frontend/rewards/AchievementComponent.h"

#include "frontend/rewards/AchievementSystem.h"
#include "frontend/rewards/GamingRewardOpener.h"

void AchievementAwakeSystem::Awake(AchievementComponent& self) {
    AchievementComponent::S = &self;
    AchievementSystem::Init(self);
    GamingRewardOpener::Register();
}

void AchievementDestroySystem::Destroy(AchievementComponent& self) {
    GamingRewardOpener::UnRegister();
    self.chapterMap.clear();
    if (AchievementComponent::S == &self) AchievementComponent::S = nullptr;
}
