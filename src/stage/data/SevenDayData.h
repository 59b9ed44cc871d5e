#pragma once
// The seven-day sign-in calendar: when the first login happened and which days were claimed.
#include "services/save/BaseData.h"

#include <array>
#include <cstdint>

class SevenDayData : public Vantrel::BaseData {
public:
    // Network time of the first login, in ticks; 0 until it is known.
    int64_t FirstLogicTime = 0;
    std::array<bool, 7> GetRewardArr{};

    void InitWithEmptyData() override;

    // Marks day `index` (0 to 6) claimed; another index is logged and ignored.
    void SetGetReward(int index);
    void RecordFirstLogicTime(int64_t time);
    // The day to claim: the first unclaimed day (0 when all are claimed), but no later than the whole days
    // since the first login; 0 while the network time of this run is unknown.
    int GetCurrentDay() const;
    // Whole days from the first login to the network time of this run.
    int64_t DaySpan() const;

    template <class V> void Fields(V& v) {
        v("FirstLogicTime", FirstLogicTime);
        v("GetRewardArr", GetRewardArr);
    }
};
