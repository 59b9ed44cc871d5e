// RewardCalls: what the reward panels share: the click sound, floating messages by language key, reward
// icons, and the chapters whose achievements a purchase or an advert counts in.
#pragma once

#include "engine/Sprite.h"
#include "frontend/rewards/RewardType.h"

#include <string>

namespace RewardCalls {

void PlayClick();
// Floats the language text of `key`.
void FloatMessage(const std::string& key);
// The reward atlas's icon of the kind; null without the atlas or the icon.
Engine::SpritePtr RewardIcon(RewardType kind);
// The reward atlas's icon of the kind stored as `type`; null (logged) for a number that is no kind or a
// missing icon.
Engine::SpritePtr RewardSprite(int type);
// Grants `amount` of the kind stored as `type`; false (logged) for a number that is no kind, or without a
// loaded save.
bool Grant(int type, int amount);
// Counts the achievement type by 1 in every chapter with saved stages, in the save's order.
void CountInSavedChapters(const std::string& achieveType);
// Counts the achievement type by 1 in the chapter of the stage being played; nothing before the first stage
// of this launch.
void CountInCurrentChapter(const std::string& achieveType);

} // namespace RewardCalls
