/*
 * Lists the achievement classes for the type registry, where code that looks classes up by name or
 * marker can find them.
 */
#include "frontend/rewards/AchievementTypes.h"

#include "frontend/rewards/AchieveChapter.h"
#include "frontend/rewards/AchieveUncounted.h"
#include "frontend/rewards/AchievementComponent.h"
#include "frontend/rewards/AchievementItem.h"
#include "frontend/rewards/AchievementPanel.h"
#include "frontend/rewards/AchievementPart.h"
#include "services/ui/PrefabComponentAttribute.h"

void RegisterAchievementTypes(Vantrel::TypeList& list) {
    list.Add<AchievementComponent>();
    list.Add<AchievementAwakeSystem>();
    list.Add<AchievementDestroySystem>();
    list.Add<AchieveAttribute>();
    list.Add<Achievement>();
    list.Add<AchievePart>();
    list.Add<AchieveChapter>();
    // AchievementSystem finds this class and the next by name from a row's Type; an achievement
    // class left out of this list would be replaced by a plain Achievement.
    list.Add<AchieveItemCollect>();
    list.Add<AchievePassStage>();
    list.Add<AchievementPanel>();
    list.Add<AchievementPart>().With(Vantrel::PrefabComponentAttribute::For<AchievementPart>());
    list.Add<AchievementItem>().With(Vantrel::PrefabComponentAttribute::For<AchievementItem>());
}
