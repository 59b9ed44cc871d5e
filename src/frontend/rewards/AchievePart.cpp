/*
 * Derives a part's progress from its children, so Finished and CurValue ignore the part's own
 * TargetValue and saved count.
 */
#include "frontend/rewards/AchievePart.h"

#include "core/log/Log.h"

#include <string>

bool AchievePart::Finished() const {
    for (const auto& [id, achievement] : achieveMap)
        if (!achievement->Finished()) return false;
    return true;
}

int AchievePart::CurValue() const {
    int finished = 0;
    for (const auto& [id, achievement] : achieveMap)
        if (achievement->Finished()) ++finished;
    return finished;
}

void AchievePart::AddAchievement(int id, std::unique_ptr<Achievement> achievement) {
    if (achieveMap.contains(id)) {
        Vantrel::Log::I("AchieveMap had key:{0}", id);
        return;
    }
    achieveMap.try_emplace(id, std::move(achievement));
}

void AchievePart::UpdateValue(const std::string& achieveType, int value) {
    for (const auto& [id, achievement] : achieveMap) {
        const auto& row = achievement->tDAchievement();
        // Children without a row are skipped, and finished ones get no more counts. One call can
        // advance several children when they share the type.
        if (row && row->Type.value_or("") == achieveType && !achievement->Finished())
            achievement->UpdateValue(value);
    }
}
