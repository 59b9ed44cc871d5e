#include "frontend/rewards/AchievementComponent.h"

void AchievementAwakeSystem::Awake(AchievementComponent& self) {
    AchievementComponent::S = &self;
}

void AchievementDestroySystem::Destroy(AchievementComponent& self) {
    if (AchievementComponent::S == &self) AchievementComponent::S = nullptr;
}
