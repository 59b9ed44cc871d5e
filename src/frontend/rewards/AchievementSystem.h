// AchievementSystem: builds the achievement tree from the achievement table and counts the progress other
// screens report.
#pragma once

#include <string>

class AchievementComponent;

class AchievementSystem {
public:
    // Rebuilds the component's tree from the table's rows in file order. Each row's chapter and part nodes
    // are made when missing; a "Part" row becomes its part's own row (a second one is logged and skipped);
    // any other row becomes an object of the class "Achieve" + Type among the achievement classes, or a
    // plain Achievement.
    static void Init(AchievementComponent& self);
    // Adds `value` to every unfinished achievement of the type in the chapter; nothing for a chapter
    // without achievements. Callers pass 1.
    static void UpdateAchieve(AchievementComponent& self, const std::string& achieveType, int chapter,
                              int value);
    // The same on the running service; nothing before it is up.
    static void UpdateAchieve(const std::string& achieveType, int chapter, int value);
};
