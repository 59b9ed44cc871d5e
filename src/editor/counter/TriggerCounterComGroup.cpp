/*
 * Turns the keys of the current trigger-counter container into rows and lays out the group;
 * without a container the rows are left alone and only the layout runs.
 */
#include "editor/counter/TriggerCounterComGroup.h"

#include "editor/counter/NestedRows.h"
#include "editor/props/ComKinds.h"

#include <vector>

void TriggerCounterComGroup::UpdateUI() {
    if (const AllTriggerCounterData* container = TriggerCounterKind::Current()) {
        std::vector<int> keys;
        for (const auto& [key, entry] : container->AllTriggerCounterDataMap)
            keys.push_back(key);
        AddSingleDataByIndex(keys);
    }
    NestedRows::Rebuild(transform());
}

void TriggerCounterComGroup::AddData() {
    TriggerCounterKind::Add(KeyRule::TriggerCounter);
}
