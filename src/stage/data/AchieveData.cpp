/*
 * Keeps achievement progress by id. Changes go through Record, which makes a missing entry on
 * demand, while Find only looks.
 */
#include "stage/data/AchieveData.h"

#include "core/log/Log.h"
#include "services/config/tables/AchievementTable.h"

void AchieveData::InitWithEmptyData() {
    dataMap.clear();
    const auto table = AchievementTable::S();
    if (!table) {
        Vantrel::Log::E("AchieveData: the achievement table is not loaded");
        return;
    }
    for (const auto& row : table->GetList())
        Record(row->Id);
}

// The value is added, not assigned: 3 and then 2 give 5.
void AchieveData::UpdateValue(int id, int value) {
    Record(id).CurValue += value;
    SetDirty();
}

void AchieveData::SetReward(int id) {
    Record(id).Rewarded = true;
    SetDirty();
}

const SingleAchieveData* AchieveData::Find(int id) const {
    const auto found = dataMap.find(id);
    return found == dataMap.end() ? nullptr : &found->second;
}

SingleAchieveData& AchieveData::Record(int id) {
    // try_emplace leaves an existing record as it is, so progress is never reset here.
    auto [record, added] = dataMap.try_emplace(id);
    if (added) record->second.ID = id;
    return record->second;
}
