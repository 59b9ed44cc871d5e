/*
 * Stores the first login time and the claimed flags, and works out the day on offer from them and
 * the network time held by PlayerDataHelper.
 */
#include "stage/data/SevenDayData.h"

#include "core/log/Log.h"
#include "stage/data/DateTimeTicks.h"
#include "stage/data/PlayerDataHelper.h"

#include <algorithm>

void SevenDayData::InitWithEmptyData() {
    FirstLogicTime = 0;
    GetRewardArr.fill(false);
}

void SevenDayData::SetGetReward(int index) {
    // Checked here because indexing a std::array does not check its range.
    if (index < 0 || index >= static_cast<int>(GetRewardArr.size())) {
        Vantrel::Log::E("SevenDayData.SetGetReward: no day {0}", index);
        return;
    }
    GetRewardArr[index] = true;
    SetDirty();
}

void SevenDayData::RecordFirstLogicTime(int64_t time) {
    FirstLogicTime = time;
    SetDirty();
}

int SevenDayData::GetCurrentDay() const {
    const auto unclaimed = std::find(GetRewardArr.begin(), GetRewardArr.end(), false);
    const int64_t first = unclaimed == GetRewardArr.end() ? 0 : unclaimed - GetRewardArr.begin();
    // Example: with days 0 and 1 claimed, `first` is 2. Five whole days since the first login give
    // 2, one whole day gives 1, and a negative span gives 0.
    return static_cast<int>(std::clamp<int64_t>(DaySpan(), 0, first));
}

int64_t SevenDayData::DaySpan() const {
    return (PlayerDataHelper::S().nowTime - FirstLogicTime) / DateTimeTicks::PerDay;
}
