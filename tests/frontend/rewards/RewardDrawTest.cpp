/*
 * Pins down the weighted draw of reward rows and the budget that decides whether HP rows may join
 * it. The first three tests pass hand-built rows straight to DrawRewardRow, while the fixture's
 * tests publish rows and go through DrawGamingReward and DrawSavingPot, which depend on the save
 * in PlayerData::S. Randomness comes in as a callback that gets the candidates' total weight and
 * returns r, so the tests fix r and read the total to see which rows took part.
 */
#include "frontend/rewards/RewardDraw.h"
#include "frontend/rewards/HPAdBudget.h"

#include "services/config/tables/GamingRewardTable.h"
#include "services/config/tables/SavingPotTable.h"
#include "stage/data/PlayerData.h"
#include "stage/data/TableSetup.h"
#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// (Type, Weight) of one row; its Index is its position unless given.
struct RowSpec {
    int type;
    int weight;
    int index = -1;
};

// Ids run from 1, so that DrawWith can use 0 for an empty draw, and a negative index in the spec
// means the row's position. By default the second row gets Id 2, Index 1 and Sum 20.
std::vector<std::shared_ptr<TDGamingReward>> Rows(const std::vector<RowSpec>& specs) {
    std::vector<std::shared_ptr<TDGamingReward>> rows;
    for (const RowSpec& spec : specs) {
        auto row = std::make_shared<TDGamingReward>();
        row->Id = static_cast<int>(rows.size()) + 1;
        row->Index = spec.index < 0 ? static_cast<int>(rows.size()) : spec.index;
        row->Type = spec.type;
        row->Sum = 10 * row->Id;
        row->Weight = spec.weight;
        rows.push_back(row);
    }
    return rows;
}

// The Id of the row drawn with r fixed, or 0 for none; `asked` receives the total the draw asked for.
int DrawWith(const std::vector<std::shared_ptr<TDGamingReward>>& rows, bool hpAllowed, int r,
             int* asked = nullptr) {
    const auto row = DrawRewardRow("GamingRewardTable", rows, hpAllowed, [&](int total) {
        if (asked) *asked = total;
        return r;
    });
    return row ? row->Id : 0;
}

constexpr int kHP = 0;
constexpr int kCoin = 3;
constexpr int kGlass = 1;

// Weights 5 and 5 give running totals 5 and 10. The comparison includes equality, so r from 0 to 5
// takes row 1 and 6 to 9 takes row 2, a split of 6 to 4.
TEST(RewardDrawTest, RunningTotalsChooseTheFirstRowAtOrAboveR) {
    const auto rows = Rows({{kCoin, 5}, {kGlass, 5}});
    int first = 0;
    int second = 0;
    for (int r = 0; r < 10; ++r) {
        int asked = 0;
        const int id = DrawWith(rows, true, r, &asked);
        EXPECT_EQ(asked, 10);
        (id == 1 ? first : second) += 1;
        EXPECT_EQ(id, r <= 5 ? 1 : 2) << "r " << r;
    }
    EXPECT_EQ(first, 6);
    EXPECT_EQ(second, 4);
}

// A zero-weight row adds nothing to the running total, so as the first row it can win at r 0
// alone: at r 1 the total has to grow to 4 at row 2.
TEST(RewardDrawTest, SingleAndZeroWeightCandidates) {
    struct Case {
        const char* name;
        std::vector<RowSpec> rows;
        int r;
        int expected;
    };
    const Case cases[] = {
        {"single row, any weight", {{kCoin, 3}}, 2, 1},
        {"single row of weight 0", {{kCoin, 0}}, 0, 1},
        {"first of weight 0 at r 0", {{kCoin, 0}, {kGlass, 4}}, 0, 1},
        {"first of weight 0 above r 0", {{kCoin, 0}, {kGlass, 4}}, 1, 2},
        {"all weights 0", {{kCoin, 0}, {kGlass, 0}, {kCoin, 0}}, 0, 1},
        {"no rows", {}, 0, 0},
    };
    for (const Case& c : cases) {
        bool called = false;
        const auto rows = Rows(c.rows);
        const auto row = DrawRewardRow("GamingRewardTable", rows, true, [&](int total) {
            called = true;
            EXPECT_GT(total, 0) << c.name;
            return c.r;
        });
        EXPECT_EQ(row ? row->Id : 0, c.expected) << c.name;
        // The total is 0 for an empty table as well as for zero weights. In both cases the draw
        // must not ask for r, as there is no range to pick from; with rows present it returns the
        // first.
        bool zeroTotal = true;
        for (const RowSpec& spec : c.rows)
            zeroTotal = zeroTotal && spec.weight == 0;
        EXPECT_EQ(called, !zeroTotal) << c.name;
    }
}

TEST(RewardDrawTest, BadIndexesAreLoggedAndLeftOut) {
    TestSupport::ConsoleCapture console;
    // Row 2 repeats Index 0 and row 3 points past the table: only row 1 takes part.
    const auto rows = Rows({{kCoin, 1}, {kGlass, 5, 0}, {kCoin, 5, 7}});
    // The total of 1 proves the exclusion: it would be 6 with row 2 counted and 11 with row 3 as
    // well.
    int asked = 0;
    EXPECT_EQ(DrawWith(rows, true, 0, &asked), 1);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(console.Contains("repeats Index 0"));
    EXPECT_TRUE(console.Contains("Index 7 outside the table"));
}

// A fresh save with the constants and a game-reward table of an HP row and a coin row.
class HPBudgetTest : public ::testing::Test {
protected:
    HPBudgetTest() {
        StageDataTest::Publish(StageDataTest::Constants{});
        player.BaseHp = 2;
        PlayerData::S = &player;
    }
    // The tables and PlayerData::S outlive the fixture while `player` does not, so the pointer is
    // cleared and both tables are emptied.
    ~HPBudgetTest() override {
        PlayerData::S = nullptr;
        const std::vector<int> none;
        StageDataTest::PublishRows<GamingRewardTable>(none, [](TDGamingReward&, int) {});
        StageDataTest::PublishRows<SavingPotTable>(none, [](TDSavingPot&, int) {});
    }
    // The budget count: a value, or no entry at all.
    void SetBudget(std::optional<int> count) {
        // Erasing first lets nullopt leave the save without an entry, a different state from a
        // stored 0 though both count as 0.
        player.ShopData.ShopMap.erase(HPAdBudget::kShopIndex);
        if (count) player.ShopData.ShopMap.insert_or_assign(HPAdBudget::kShopIndex, *count);
    }
    // The HP row stands first, so r 0 draws it when HP may take part and the coin row otherwise.
    // Index follows the position, because a repeated one would drop the row from the draw.
    template <class Table> void PublishHPAndCoin(int hpWeight = 5, int coinWeight = 5) {
        const std::vector<RowSpec> specs = {{kHP, hpWeight}, {kCoin, coinWeight}};
        int index = 0;
        StageDataTest::PublishRows<Table>(specs, [&](typename Table::Row& row, const RowSpec& spec) {
            row.Index = index++;
            row.Type = spec.type;
            row.Sum = spec.type == kHP ? 1 : 50;
            row.Weight = spec.weight;
        });
    }

    PlayerData player;
};

TEST_F(HPBudgetTest, HPRowsTakePartOnlyWithBudgetLeftAndHPBelowTheCap) {
    PublishHPAndCoin<GamingRewardTable>();
    struct Case {
        const char* name;
        std::optional<int> budget;
        int baseHp;
        bool hpDrawn;
    };
    const Case cases[] = {
        {"budget 1", 1, 2, true},
        {"budget 0", 0, 2, false},
        {"unlimited in the shop", -1, 2, false},
        {"no count in the save", std::nullopt, 2, false},
        {"HP at the cap", 1, 5, false},
    };
    for (const Case& c : cases) {
        SetBudget(c.budget);
        player.BaseHp = c.baseHp;
        EXPECT_EQ(HPAdBudget::Count(), c.budget.value_or(0)) << c.name;
        EXPECT_EQ(HPAdBudget::AllowsHPDraw(), c.hpDrawn) << c.name;
        int asked = 0;
        const auto row = DrawGamingReward([&](int total) {
            asked = total;
            return 0;
        });
        ASSERT_TRUE(row) << c.name;
        EXPECT_EQ(row->Type, c.hpDrawn ? kHP : kCoin) << c.name;
        // Leaving out the HP row takes its weight out of the total too, 10 down to 5, so r is
        // asked for over the remaining rows.
        EXPECT_EQ(asked, c.hpDrawn ? 10 : 5) << c.name;
    }
}

TEST_F(HPBudgetTest, SpendingTheLastGrantTakesHPOutOfBothDraws) {
    // With the coin's weight at 0 the second draw has to work on a zero total: once HP is out the
    // sum is 0, and the first remaining row, the coin, is returned.
    PublishHPAndCoin<SavingPotTable>(5, 0);
    SetBudget(1);
    const auto first = DrawSavingPot([](int) { return 0; });
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Type, kHP);
    HPAdBudget::Spend();
    EXPECT_EQ(HPAdBudget::Count(), 0);
    const auto second = DrawSavingPot([](int) { return 0; });
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Type, kCoin);
    // A spent budget stays spent, and an unlimited one stays unlimited.
    HPAdBudget::Spend();
    EXPECT_EQ(HPAdBudget::Count(), 0);
    SetBudget(-1);
    HPAdBudget::Spend();
    EXPECT_EQ(HPAdBudget::Count(), -1);
}

TEST_F(HPBudgetTest, OnlyHPRowsAndNoBudgetDrawNothing) {
    const std::vector<RowSpec> specs = {{kHP, 3}, {kHP, 4}};
    int index = 0;
    StageDataTest::PublishRows<GamingRewardTable>(specs, [&](TDGamingReward& row, const RowSpec& spec) {
        row.Index = index++;
        row.Type = spec.type;
        row.Weight = spec.weight;
    });
    SetBudget(0);
    EXPECT_FALSE(DrawGamingReward([](int) { return 0; }));
    SetBudget(2);
    const auto row = DrawGamingReward([](int) { return 3; });
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Index, 0);
    // Without a save nothing counts and HP stays out.
    PlayerData::S = nullptr;
    // A missing save reads as a count of 0, so the draw over HP rows comes back empty.
    EXPECT_EQ(HPAdBudget::Count(), 0);
    EXPECT_FALSE(HPAdBudget::AllowsHPDraw());
    EXPECT_FALSE(DrawGamingReward([](int) { return 0; }));
}

} // namespace
