/*
 * Fills one part's view with rows borrowed from a shared pool, refreshes them on request and hands
 * them back on reset. Init binds the data and must come first, since UpdateData only reaches what
 * Init stored. OnReset2Cache must run before the next Init, which appends to itemList without
 * clearing it.
 */
#include "frontend/rewards/AchievementPart.h"

#include "core/log/Log.h"
#include "frontend/rewards/AchievePart.h"

void AchievementPart::OnCloned(const Engine::CloneMap&) {
    // A copied row reference would let the clone recycle rows that belong to its source view.
    selfData = nullptr;
    itemList.clear();
    achievementPool.reset();
    achievePart = nullptr;
}

void AchievementPart::Init(AchievePart* part, std::shared_ptr<Vantrel::GameObjectPool> pool) {
    achievePart = part;
    achievementPool = std::move(pool);
    // Looked up before the rows are parented here; without a child the view has no header.
    Engine::Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    selfData = first ? first->gameObject()->GetComponent<AchievementItem>() : nullptr;
    if (!part) return;
    for (const auto& [id, achievement] : part->achieveMap) {
        Engine::GameObject* go = achievementPool ? achievementPool->Allocate() : nullptr;
        auto* row = go ? go->GetComponent<AchievementItem>() : nullptr;
        if (!row) {
            Vantrel::Log::E("AchievementPart: no achievement row could be made");
            // Rows already made stay listed, and the header is still initialised.
            break;
        }
        Engine::Transform* t = go->transform();
        t->SetParent(transform(), false);
        t->SetLocalScale(Engine::Vec3::one());
        row->Init(achievement.get());
        itemList.emplace_back(row);
        go->SetActive(true);
    }
    if (AchievementItem* header = selfData.get()) header->Init(part);
}

void AchievementPart::UpdateData() {
    for (const Engine::Ref<AchievementItem>& row : itemList)
        if (row) row->UpdateData();
    if (AchievementItem* header = selfData.get()) header->UpdateData();
}

void AchievementPart::OnReset2Cache() {
    for (const Engine::Ref<AchievementItem>& row : itemList)
        if (row && achievementPool) achievementPool->Recycle(row->gameObject());
    itemList.clear();
}
