// AchievementPart: one part's view in the achievement panel: its header row (the first child) for the
// part's own reward, then one pooled row per achievement.
#pragma once

#include "core/pool/GameObjectPool.h"
#include "core/pool/PoolObjectReset.h"
#include "engine/Ref.h"
#include "engine/prefab/PrefabFields.h"
#include "frontend/rewards/AchievementItem.h"

#include <memory>
#include <vector>

class AchievePart;

class AchievementPart : public Vantrel::PoolObjectReset {
public:
    void OnCloned(const Engine::CloneMap& map) override;

    // Takes one row per achievement of the part from the pool, then initialises the header with the part.
    void Init(AchievePart* part, std::shared_ptr<Vantrel::GameObjectPool> pool);
    // Refreshes the rows, then the header.
    void UpdateData();
    // Returns every row to the pool.
    void OnReset2Cache() override;

    Engine::Ref<AchievementItem> selfData;
    std::vector<Engine::Ref<AchievementItem>> itemList;
    std::shared_ptr<Vantrel::GameObjectPool> achievementPool;
    // Owned by the achievement tree.
    AchievePart* achievePart = nullptr;
};
