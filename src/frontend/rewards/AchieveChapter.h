// AchieveChapter: one chapter's parts by part number, in order of first appearance in the table. It has no
// row of its own.
#pragma once

#include "frontend/rewards/AchievePart.h"

#include <memory>
#include <string>

class AchieveChapter : public Achievement {
public:
    // Adds unless the number is present; otherwise logs "partMap had key:" with the number.
    void AddAchievePart(int part, std::unique_ptr<AchievePart> node);
    // Counts the type in every part, in order.
    void UpdateValue(const std::string& achieveType, int value);
    using Achievement::UpdateValue;

    Vantrel::OrderedMap<int, std::unique_ptr<AchievePart>> partMap;
};
