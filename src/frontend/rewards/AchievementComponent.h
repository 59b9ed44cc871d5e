// AchievementComponent: the achievement service, added last by the start-up sequence, once the save is
// loaded. Its awake system publishes it, its destroy system clears it.
#pragma once

#include "core/entity/Entity.h"
#include "core/system/ObjectSystem.h"

class AchievementComponent : public Vantrel::Entity {
public:
    static inline AchievementComponent* S = nullptr;
};

class AchievementAwakeSystem : public Vantrel::AwakeSystem<AchievementComponent> {
public:
    void Awake(AchievementComponent& self) override;
};

class AchievementDestroySystem : public Vantrel::DestroySystem<AchievementComponent> {
public:
    void Destroy(AchievementComponent& self) override;
};
