// RewardType: the reward kinds, stored as integers in tables and the save. Each name is also the icon
// sprite's name in the reward atlas.
#pragma once

#include <optional>
#include <string>

enum class RewardType { HP = 0, Glass = 1, Star = 2, Coin = 3 };

inline constexpr const char* kRewardAtlas = "RewardAtlas";

// The kind stored as `value`, or nothing when no kind has that number.
std::optional<RewardType> RewardTypeFrom(int value);

// The kind's name, which is its icon sprite in the reward atlas.
std::string RewardTypeName(RewardType type);

// Grants `amount` of `type` on the save: HP without purchase, glasses, stars or coins. False when no save
// is loaded.
bool GrantReward(RewardType type, int amount);
