/*
 * Turns the achievement table's flat rows into a tree of chapters, parts and achievements, then
 * passes reported progress down it. Init picks each achievement's class by name through the type
 * registry, so those classes must be registered before it runs. The UpdateAchieve pair enters the
 * same tree by chapter number and leaves matching the type to the chapter node.
 */
#include "frontend/rewards/AchievementSystem.h"

#include "core/log/Log.h"
#include "core/system/AssemblySystem.h"
#include "frontend/rewards/AchieveDefine.h"
#include "frontend/rewards/AchievementComponent.h"
#include "services/config/tables/AchievementTable.h"

namespace {

// A new object of the achievement class named "Achieve" + type, or a plain Achievement.
std::unique_ptr<Achievement> MakeAchievement(const std::string& type) {
    const std::string name = "Achieve" + type;
    // The name must match exactly: Type ItemCollect looks for AchieveItemCollect. No match, or a
    // Create that returns null, ends in the plain class below.
    for (const Vantrel::Type* candidate : Vantrel::AssemblySystem::S().GetTypes<AchieveAttribute>()) {
        if (candidate->Name() != name) continue;
        if (auto made = candidate->Create<Achievement>()) return made;
    }
    return std::make_unique<Achievement>();
}

} // namespace

void AchievementSystem::Init(AchievementComponent& self) {
    self.chapterMap.clear();
    const auto table = AchievementTable::S();
    if (!table) {
        Vantrel::Log::E("AchievementSystem: the achievement table is not loaded");
        return;
    }
    for (const auto& row : table->GetList()) {
        // The index operator adds a null slot for a new number and the next line fills it, so rows
        // of one chapter need not be adjacent.
        auto& chapter = self.chapterMap[row->Chapter];
        if (!chapter) chapter = std::make_unique<AchieveChapter>();
        auto& part = chapter->partMap[row->Part];
        if (!part) part = std::make_unique<AchievePart>();
        const std::string type = row->Type.value_or("");
        if (type == AchieveDefine::Part) {
            // The part's own row is null until SetData, so the first Part row wins; it may come
            // after the part's achievements.
            if (part->tDAchievement()) {
                Vantrel::Log::E(
                    "AchievementSystem: part {0} of chapter {1} has a second Part row {2}; skipped",
                    row->Part, row->Chapter, row->Id);
                continue;
            }
            part->SetData(row);
            continue;
        }
        std::unique_ptr<Achievement> achievement = MakeAchievement(type);
        achievement->SetData(row);
        part->AddAchievement(row->Id, std::move(achievement));
    }
}

void AchievementSystem::UpdateAchieve(AchievementComponent& self, const std::string& achieveType, int chapter,
                                      int value) {
    const auto found = self.chapterMap.find(chapter);
    if (found == self.chapterMap.end()) return;
    found->second->UpdateValue(achieveType, value);
}

void AchievementSystem::UpdateAchieve(const std::string& achieveType, int chapter, int value) {
    if (AchievementComponent* self = AchievementComponent::S)
        UpdateAchieve(*self, achieveType, chapter, value);
}
