/*
 * Ties the reward numbers stored in tables to their kinds and names, and checks that a grant
 * changes the save in PlayerData::S.
 */
#include "frontend/rewards/RewardType.h"

#include "stage/data/PlayerData.h"

#include <gtest/gtest.h>

namespace {

TEST(RewardTypeTest, StoredNumbersMapToKindsAndIconNames) {
    const std::pair<int, const char*> kinds[] = {{0, "HP"}, {1, "Glass"}, {2, "Star"}, {3, "Coin"}};
    for (const auto& [value, name] : kinds) {
        const std::optional<RewardType> type = RewardTypeFrom(value);
        ASSERT_TRUE(type) << value;
        EXPECT_EQ(static_cast<int>(*type), value);
        EXPECT_EQ(RewardTypeName(*type), name);
    }
    // Valid numbers run from 0 to 3, so one step past either end gives no kind.
    EXPECT_FALSE(RewardTypeFrom(-1));
    EXPECT_FALSE(RewardTypeFrom(4));
}

TEST(RewardTypeTest, EachCurrencyGrantChangesItsOwnCounter) {
    PlayerData player;
    PlayerData::S = &player;
    EXPECT_TRUE(GrantReward(RewardType::Glass, 2));
    EXPECT_TRUE(GrantReward(RewardType::Star, 3));
    EXPECT_TRUE(GrantReward(RewardType::Coin, 40));
    EXPECT_EQ(player.GlassSum, 2);
    EXPECT_EQ(player.MainStageData.TotalStar, 3);
    EXPECT_EQ(player.GoldCoin, 40);
    EXPECT_EQ(player.Hp(), 0);
    PlayerData::S = nullptr;
    // With no save set there is nothing to credit, and the grant reports that by returning false.
    EXPECT_FALSE(GrantReward(RewardType::Coin, 1));
}

} // namespace
