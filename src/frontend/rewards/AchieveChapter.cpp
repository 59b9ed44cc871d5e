/*
 * Keeps parts under their numbers and hands each count to all of them, leaving the match on
 * achievement type to the parts.
 */
#include "frontend/rewards/AchieveChapter.h"

#include "core/log/Log.h"

void AchieveChapter::AddAchievePart(int part, std::unique_ptr<AchievePart> node) {
    if (partMap.contains(part)) {
        Vantrel::Log::I("partMap had key:{0}", part);
        return;
    }
    partMap.try_emplace(part, std::move(node));
}

void AchieveChapter::UpdateValue(const std::string& achieveType, int value) {
    for (const auto& [number, part] : partMap)
        part->UpdateValue(achieveType, value);
}
