// AchievementComponent: the achievement service, added last by the start-up sequence, once the save is
// loaded. Its awake system publishes it, builds the tree and arms the in-stage reward offer's opener; its
// destroy system undoes them.
#pragma once

#include "core/collections/OrderedMap.h"
#include "core/entity/Entity.h"
#include "core/system/ObjectSystem.h"
#include "frontend/rewards/AchieveChapter.h"

#include <memory>

class AchievementComponent : public Vantrel::Entity {
public:
    static inline AchievementComponent* S = nullptr;

    // Chapter to its node, in order of first appearance in the table.
    Vantrel::OrderedMap<int, std::unique_ptr<AchieveChapter>> chapterMap;
};

class AchievementAwakeSystem : public Vantrel::AwakeSystem<AchievementComponent> {
public:
    void Awake(AchievementComponent& self) override;
};

class AchievementDestroySystem : public Vantrel::DestroySystem<AchievementComponent> {
public:
    void Destroy(AchievementComponent& self) override;
};
