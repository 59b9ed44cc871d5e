/*
 * Checks the achievement tree without any panel: how table rows become chapters, parts and
 * achievements, how reward texts are read, and how counts and claims reach the save. Most tests
 * build a small table, act on the tree or through AchievementSystem, and then compare the nodes
 * with the records in the player's data. The nodes read their counts from those records, so
 * changing a record directly is enough to change what a node reports.
 */
#include "frontend/rewards/AchieveDefine.h"
#include "frontend/rewards/AchievementFixture.h"
#include "frontend/rewards/AchievementSystem.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using AchievementTest::AchievementFixture;

// Copies the map in its own iteration order, so a comparison checks the order of the rewards as
// well as their amounts.
std::vector<std::pair<RewardType, int>> Rewards(const Achievement& achievement) {
    std::vector<std::pair<RewardType, int>> rewards;
    for (const auto& [type, amount] : achievement.RewardMap())
        rewards.emplace_back(type, amount);
    return rewards;
}

class AchievementTreeTest : public AchievementFixture {};

TEST_F(AchievementTreeTest, RowsBuildChaptersPartsAndClassesByType) {
    // Chapter 2 comes before chapter 1 and part 2 is left out, so the expected keys show that
    // first appearance sets the order and that gaps are not filled. In part 3 the "Part" row
    // follows an ordinary one, so it need not come first.
    Build({{10, 2, 1, "Part", 0, "3:200"},
           {11, 2, 1, "WatchAD", 2, "1:1;;3:50"},
           {12, 2, 1, "ItemCollect", 3, ""},
           {13, 2, 1, "PassStage", 1, ""},
           {20, 2, 3, "ShopBuyHP", 1, "3:5"},
           {21, 2, 3, "Part", 0, "2:1"},
           {22, 2, 3, "Part", 0, "3:999"},
           {30, 1, 1, "Unknown", 1, "2:2"}});

    std::vector<int> chapters;
    for (const auto& [chapter, node] : component->chapterMap)
        chapters.push_back(chapter);
    EXPECT_EQ(chapters, (std::vector<int>{2, 1}));
    std::vector<int> parts;
    for (const auto& [part, node] : component->chapterMap.at(2)->partMap)
        parts.push_back(part);
    EXPECT_EQ(parts, (std::vector<int>{1, 3}));

    std::vector<int> ids;
    for (const auto& [id, achievement] : Part(2, 1).achieveMap)
        ids.push_back(id);
    // Row 10 is missing here because a "Part" row describes the part itself and is not one of its
    // achievements.
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 13}));
    // typeid on a reference gives the class of the object behind it. WatchAD and the unrecognised
    // type both end up as the plain Achievement, while ItemCollect and PassStage get classes of
    // their own.
    EXPECT_EQ(typeid(Item(2, 1, 11)), typeid(Achievement));
    EXPECT_EQ(typeid(Item(2, 1, 12)), typeid(AchieveItemCollect));
    EXPECT_EQ(typeid(Item(2, 1, 13)), typeid(AchievePassStage));
    EXPECT_EQ(typeid(Item(1, 1, 30)), typeid(Achievement));

    // The part's own row carries the part's reward; a second "Part" row is logged and left out.
    ASSERT_TRUE(Part(2, 1).tDAchievement());
    EXPECT_EQ(Part(2, 1).tDAchievement()->Id, 10);
    EXPECT_EQ(Part(2, 3).tDAchievement()->Id, 21);
    // One star comes from row 21; the 999 coins of the rejected row 22 must not appear.
    EXPECT_EQ(Rewards(Part(2, 3)), (std::vector<std::pair<RewardType, int>>{{RewardType::Star, 1}}));
    EXPECT_TRUE(test.log.Contains("second Part row 22"));
    // The empty piece in "1:1;;3:50" is skipped, and the two rewards keep their written order.
    EXPECT_EQ(Rewards(Item(2, 1, 11)),
              (std::vector<std::pair<RewardType, int>>{{RewardType::Glass, 1}, {RewardType::Coin, 50}}));

    // An id already in the part keeps its first achievement.
    auto again = std::make_unique<AchieveItemCollect>();
    // The newcomer has a different class from the one stored under 11, so a replacement would show
    // in the typeid check.
    Part(2, 1).AddAchievement(11, std::move(again));
    EXPECT_EQ(typeid(Item(2, 1, 11)), typeid(Achievement));
    EXPECT_EQ(Part(2, 1).achieveMap.size(), 3u);
    EXPECT_TRUE(test.log.Contains(Engine::ConsoleLevel::Info, "AchieveMap had key:11"));
}

TEST_F(AchievementTreeTest, BadRewardPiecesAreLoggedAndTheRestKept) {
    struct Case {
        const char* reward;
        std::vector<std::pair<RewardType, int>> kept;
        // Null means that the text is acceptable and no bad reward may be logged.
        const char* logged;
    };
    // A bad piece costs only itself: "3:10;x:5;1:2" still yields 10 coins and 2 glass. An amount
    // must be a number to its end, so "1a" fails; of two entries for one kind the first stays, 10
    // and not 20; spaces and a closing semicolon do no harm.
    const Case cases[] = {
        {"3:10;x:5;1:2", {{RewardType::Coin, 10}, {RewardType::Glass, 2}}, "bad reward \"x:5\""},
        {"3", {}, "bad reward \"3\""},
        {"9:1;2:4", {{RewardType::Star, 4}}, "bad reward \"9:1\""},
        {"3:1a", {}, "bad reward \"3:1a\""},
        {"3:10;3:20", {{RewardType::Coin, 10}}, "kind Coin named twice"},
        {" 0 : 1 ;", {{RewardType::HP, 1}}, nullptr},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so a message from an earlier one cannot satisfy or spoil the
        // check.
        test.log.Clear();
        Build({{1, 1, 1, "WatchAD", 1, c.reward}});
        EXPECT_EQ(Rewards(Item(1, 1, 1)), c.kept) << c.reward;
        if (c.logged)
            EXPECT_TRUE(test.log.Contains(Engine::ConsoleLevel::Error, c.logged)) << c.reward;
        else
            EXPECT_FALSE(test.log.Contains("bad reward")) << c.reward;
    }
}

TEST_F(AchievementTreeTest, CountingStopsAtTheTargetAndSkipsUncountedKinds) {
    Build({{1, 1, 1, "Part", 0, "3:100"},
           {2, 1, 1, "WatchAD", 5, ""},
           {3, 1, 1, "WatchAD", 0, ""},
           {4, 1, 1, "ItemCollect", 2, ""},
           {5, 1, 2, "WatchAD", 1, ""},
           {6, 1, 2, "ShopBuyHP", 3, ""}});
    EXPECT_TRUE(Item(1, 1, 3).Finished()) << "a target of 0 is finished from the start";
    // Six counts against a target of 5, to see the last one dropped.
    for (int i = 0; i < 6; ++i)
        AchievementSystem::UpdateAchieve(*component, AchieveDefine::WatchAD, 1, 1);
    AchievementSystem::UpdateAchieve(AchieveDefine::ItemCollect, 1, 1);
    // No row belongs to chapter 7, so this count must pass without touching the records.
    AchievementSystem::UpdateAchieve(AchieveDefine::WatchAD, 7, 1);

    const auto& records = player.AchieveData.dataMap;
    EXPECT_EQ(records.at(2).CurValue, 5) << "the sixth count finds it finished";
    EXPECT_EQ(records.at(3).CurValue, 0);
    EXPECT_EQ(records.at(4).CurValue, 0);
    EXPECT_EQ(records.at(5).CurValue, 1) << "every part of the chapter counts";
    EXPECT_EQ(records.at(6).CurValue, 0);
    EXPECT_EQ(Item(1, 1, 2).CurValue(), 5);
    EXPECT_TRUE(Item(1, 1, 2).Finished());
    EXPECT_FALSE(Item(1, 1, 4).Finished());

    // Part 1 holds one unfinished achievement; part 2 one of two.
    EXPECT_EQ(Part(1, 1).CurValue(), 2);
    // Achievements 2 and 3 are finished and 4 is not, so the part stands at 2 of 3; its own row 1
    // is not counted.
    EXPECT_FALSE(Part(1, 1).Finished());
    EXPECT_EQ(Part(1, 2).CurValue(), 1);
}

TEST_F(AchievementTreeTest, SavedCountsReadCappedAndMissingRecordsReadEmpty) {
    Build({{1, 1, 1, "WatchAD", 5, ""}, {2, 1, 1, "WatchAD", 3, ""}, {3, 1, 2, "Part", 0, "3:1"}});
    // A record of 9 against a target of 5 must read as 5, and the erased record as 0 and
    // unclaimed.
    player.AchieveData.dataMap.at(1).CurValue = 9;
    player.AchieveData.dataMap.erase(2);
    EXPECT_EQ(Item(1, 1, 1).CurValue(), 5);
    EXPECT_TRUE(Item(1, 1, 1).Finished());
    EXPECT_EQ(Item(1, 1, 2).CurValue(), 0);
    EXPECT_FALSE(Item(1, 1, 2).Rewarded());
    EXPECT_FALSE(player.AchieveData.dataMap.contains(2)) << "reading makes no record";
    AchievementSystem::UpdateAchieve(AchieveDefine::WatchAD, 1, 1);
    EXPECT_EQ(Item(1, 1, 2).CurValue(), 1) << "the first count makes the record";
    // A part without achievements is finished from the start.
    EXPECT_TRUE(Part(1, 2).Finished());
    EXPECT_EQ(Part(1, 2).CurValue(), 0);
}

TEST_F(AchievementTreeTest, AClaimGrantsEachRewardOnceAndRecordsIt) {
    // A target of 0 makes the achievement finished at once, so no counting is needed. Its three
    // rewards land in three different fields: 40 coins, 2 glass and 3 stars.
    Build({{1, 1, 1, "WatchAD", 0, "3:40;1:2;2:3"}});
    Achievement& item = Item(1, 1, 1);
    item.Rewarded(true);
    EXPECT_TRUE(item.Rewarded());
    EXPECT_TRUE(player.AchieveData.dataMap.at(1).Rewarded);
    EXPECT_EQ(player.GoldCoin, 40);
    EXPECT_EQ(player.GlassSum, 2);
    EXPECT_EQ(player.MainStageData.TotalStar, 3);
}

} // namespace
