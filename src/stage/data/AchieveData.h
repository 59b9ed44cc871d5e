#pragma once
// Achievement progress: one record per row of the achievement table.
#include "core/collections/OrderedMap.h"
#include "services/save/BaseData.h"

class SingleAchieveData {
public:
    int ID = 0;
    int CurValue = 0;
    bool Rewarded = false;

    template <class V> void Fields(V& v) {
        v("ID", ID);
        v("CurValue", CurValue);
        v("Rewarded", Rewarded);
    }
};

class AchieveData : public Vantrel::BaseData {
public:
    Vantrel::OrderedMap<int, SingleAchieveData> dataMap;

    void InitWithEmptyData() override;

    // Both make the record of `id` when the save has none yet (an achievement added after it was made).
    void UpdateValue(int id, int value);
    void SetReward(int id);
    // The record of `id`, or null when the save has none (it then reads as a count of 0, not claimed).
    const SingleAchieveData* Find(int id) const;

    template <class V> void Fields(V& v) { v("dataMap", dataMap); }

private:
    SingleAchieveData& Record(int id);
};
