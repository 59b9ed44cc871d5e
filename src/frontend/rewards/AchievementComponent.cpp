#include "frontend/rewards/AchievementComponent.h"

#include "frontend/rewards/AchievementSystem.h"

void AchievementAwakeSystem::Awake(AchievementComponent& self) {
    AchievementComponent::S = &self;
    AchievementSystem::Init(self);
}

void AchievementDestroySystem::Destroy(AchievementComponent& self) {
    self.chapterMap.clear();
    if (AchievementComponent::S == &self) AchievementComponent::S = nullptr;
}
