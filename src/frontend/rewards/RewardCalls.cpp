/*
 * Wraps the calls into audio, interface, tables and achievements that the reward panels share.
 * RewardSprite and Grant take a reward kind as a plain number, convert it first and stop at a
 * number that is no kind; a caller that already holds a kind can use RewardIcon directly. The two
 * counting functions differ in which chapters they pick, and both pass 1 to AchievementSystem.
 */
#include "frontend/rewards/RewardCalls.h"

#include "core/log/Log.h"
#include "frontend/rewards/AchievementSystem.h"
#include "frontend/rewards/RewardType.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/LanguageTable.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/flow/MainGamingData.h"
#include "stage/runtime/GameMgr.h"

#include <any>
#include <optional>
#include <vector>

namespace RewardCalls {

void PlayClick() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
}

void FloatMessage(const std::string& key) {
    const auto language = LanguageTable::S();
    const std::string text = language ? language->GetValueByKey(key) : std::string();
    // The argument is stored as std::string, so the panel must read it as that type; without the
    // language table it is empty.
    Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::FloatMessagePanel, {std::any(text)});
}

Engine::SpritePtr RewardIcon(RewardType kind) {
    const Engine::SpriteAtlasPtr& atlas = GameMgr::S().rewardAtlas;
    return atlas ? atlas->GetSprite(RewardTypeName(kind)) : nullptr;
}

Engine::SpritePtr RewardSprite(int type) {
    const std::optional<RewardType> kind = RewardTypeFrom(type);
    if (!kind) {
        Vantrel::Log::E("No reward kind {0}: the reward shows no icon", type);
        return nullptr;
    }
    Engine::SpritePtr sprite = RewardIcon(*kind);
    if (!sprite) Vantrel::Log::W("{0} has no icon {1}", kRewardAtlas, RewardTypeName(*kind));
    return sprite;
}

bool Grant(int type, int amount) {
    const std::optional<RewardType> kind = RewardTypeFrom(type);
    if (!kind) {
        Vantrel::Log::E("No reward kind {0}: nothing is granted", type);
        return false;
    }
    return GrantReward(*kind, amount);
}

void CountInSavedChapters(const std::string& achieveType) {
    const PlayerData* data = PlayerData::S;
    if (!data) return;
    // The chapter numbers are copied first, so an update that touches the saved map cannot break
    // the iteration.
    std::vector<int> chapters;
    for (const auto& [chapter, stages] : data->MainStageData.SavedStageDataMap)
        chapters.push_back(chapter);
    for (const int chapter : chapters)
        AchievementSystem::UpdateAchieve(achieveType, chapter, 1);
}

void CountInCurrentChapter(const std::string& achieveType) {
    const MainGamingData* gaming = GameMgr::S().gamingData.get();
    // Both are tested, since stage data may be absent or may hold no stage row to take the chapter
    // from.
    if (gaming && gaming->tdStage) AchievementSystem::UpdateAchieve(achieveType, gaming->tdStage->Chapter, 1);
}

} // namespace RewardCalls
