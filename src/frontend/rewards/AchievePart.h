// AchievePart: one part of a chapter: its achievements in table order, and its own "Part" row, whose
// reward the player claims once every achievement of the part is finished.
#pragma once

#include "frontend/rewards/Achievement.h"

#include <memory>

class AchievePart : public Achievement {
public:
    // Every achievement is finished (also when there is none).
    bool Finished() const override;
    // The number of finished achievements.
    int CurValue() const override;

    // Adds unless the id is present; otherwise logs "AchieveMap had key:" with the id and keeps the first.
    void AddAchievement(int id, std::unique_ptr<Achievement> achievement);
    // Counts every unfinished achievement of the type.
    void UpdateValue(const std::string& achieveType, int value);
    using Achievement::UpdateValue;

    // Achievement Id to achievement, in table order.
    Vantrel::OrderedMap<int, std::unique_ptr<Achievement>> achieveMap;
};
