/*
 * Gathers the keys of CounterDataMap, has the base group turn them into rows, then moves the
 * active rows under one parent and lays them out. AddData only changes the map.
 */
#include "editor/counter/CounterComGroup.h"

#include "editor/StageMgr.h"
#include "editor/counter/NestedRows.h"
#include "editor/props/ComKind.h"

#include <vector>

void CounterComGroup::LayoutFields(Engine::PrefabFields& fields) {
    EditorComGroup<CounterCom>::LayoutFields(fields);
    fields.Reference("childPar", childPar);
}

void CounterComGroup::UpdateUI() {
    std::vector<int> keys;
    for (const auto& [id, counter] : StageMgr::S().m_StageData->CounterDataMap)
        keys.push_back(id);
    AddSingleDataByIndex(keys);
    Engine::Transform* parent = childPar ? childPar.get() : transform();
    for (const Engine::Ref<CounterCom>& row : childComList) {
        CounterCom* live = row.get();
        if (!live || !live->gameObject()->activeSelf()) continue;
        live->transform()->SetParent(parent, false);
        live->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        live->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    NestedRows::Rebuild(parent);
}

void CounterComGroup::AddData() {
    auto& counters = StageMgr::S().m_StageData->CounterDataMap;
    CounterData counter;
    // With IDs 0 and 5 the next is 6, as gaps are not refilled; an empty map gives 0. The ID
    // doubles as the map key, by which the row finds its counter.
    counter.CounterID = ComKeys::NextKey(counters, -1);
    counters.insert_or_assign(counter.CounterID, counter);
}
