// The saving pot from its layout: the reward drawn at opening, with HP only while the HP-by-advert budget
// lasts, and the advert through the ad-mediation stand-in that pays it, spends the budget for HP and tells
// the main menu's cycle before the shown counters.
#include "frontend/rewards/SavingPotPanel.h"
#include "core/event/EventSystem.h"
#include "frontend/menus/MenuLayouts.h"
#include "frontend/rewards/HPAdBudget.h"
#include "frontend/rewards/ShopFixture.h"
#include "services/config/tables/SavingPotTable.h"
#include "stage/flow/MainGamingData.h"
#include "stage/runtime/GameMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kHP = 0;
constexpr int kCoin = 3;

struct Pot {
    int type;
    int sum;
    int weight;
};

// Index follows the position, so the rows keep distinct indexes inside the table, as the draw
// requires.
void PublishPot(const std::vector<Pot>& rows) {
    int index = 0;
    StageDataTest::PublishRows<SavingPotTable>(rows, [&index](TDSavingPot& row, const Pot& pot) {
        row.Index = index++;
        row.Type = pot.type;
        row.Sum = pot.sum;
        row.Weight = pot.weight;
    });
}

class SavingPotPanelTest : public ShopTest::ShopFixture {
protected:
    // Publishes the shop row before initialising the save, after which the HP budget stands at 3,
    // and sets BaseHp afterwards so that the initialisation can't replace it.
    SavingPotPanelTest() {
        ShopTest::PublishShop({{3, "HP_AD", "2", kHP, 1, 3}});
        player->InitWithEmptyData();
        player->BaseHp = 2;
        PublishPot({{kCoin, 50, 5}, {kHP, 2, 5}});
        panel = MenuTest::BuildPanel<SavingPotPanel>("SavingPotPanel");
    }
    // Opens with the draw's r fixed.
    void OpenWith(int r) {
        // Replaces the panel's source of r before opening, since the draw happens in PanelOpen.
        panel->random = [r](int) { return r; };
        panel->PanelOpen({});
    }

    SavingPotPanel* panel = nullptr;
};

TEST_F(SavingPotPanelTest, TheDrawnRewardShowsAndHpTakesPartOnlyWhileTheBudgetLasts) {
    struct Case {
        int budget;
        int r;
        int type;
    };
    // Weights 5 and 5 put the coin row at r 0 and HP at r 9. With HP out the total is 5, so r 9
    // lies beyond it, and the coin row still has to come out as the one candidate.
    for (const Case c : {Case{3, 9, kHP}, Case{3, 0, kCoin}, Case{0, 9, kCoin}, Case{-1, 9, kCoin}}) {
        player->ShopData.ShopMap.insert_or_assign(3, c.budget);
        OpenWith(c.r);
        ASSERT_NE(panel->savingPotData, nullptr);
        EXPECT_EQ(panel->savingPotData->Type, c.type) << "budget " << c.budget << ", r " << c.r;
        EXPECT_EQ(panel->sumText->text(), c.type == kHP ? "+2" : "+50");
    }
    PublishPot({{kHP, 2, 5}});
    player->ShopData.ShopMap.insert_or_assign(3, 0);
    // HP is the sole row and its budget is 0, so this opening must replace the row left from the
    // previous one with null.
    OpenWith(0);
    EXPECT_EQ(panel->savingPotData, nullptr) << "nothing to draw";
}

TEST_F(SavingPotPanelTest, ARewardedAdvertPaysTheRowThenTellsTheCycleThenTheCounters) {
    auto stage = std::make_shared<TDStage>();
    stage->Chapter = 1;
    GameMgr::S().gamingData->tdStage = stage;
    std::vector<std::string> events;
    const auto reset = Vantrel::EventSystem::S().Register(
        Vantrel::GEID::ResetSavingPotTime, [&](int, const Vantrel::EventParams&) {
            // Recording the HP inside the handler proves the order: 4 is the starting 2 plus the
            // row's 2, so the reward is in the save before the first event.
            events.push_back("ResetSavingPotTime with HP " + std::to_string(player->Hp()));
        });
    const auto update = Vantrel::EventSystem::S().Register(
        Vantrel::GEID::UpdateShowData,
        [&](int, const Vantrel::EventParams&) { events.emplace_back("UpdateShowData"); });
    StartAdverts();
    OpenWith(9);
    panel->acceptBtn->onClick().Invoke();
    ASSERT_TRUE(AdvertShowing());
    WatchAdvert(false);
    EXPECT_TRUE(events.empty()) << "not rewarded";
    EXPECT_EQ(player->Hp(), 2);

    // The panel keeps the drawn row after an unrewarded advert, so a second click pays without a
    // new opening.
    panel->acceptBtn->onClick().Invoke();
    WatchAdvert();
    EXPECT_EQ(events, (std::vector<std::string>{"ResetSavingPotTime with HP 4", "UpdateShowData"}));
    EXPECT_EQ(HPAdBudget::Count(), 2) << "an HP reward spends the budget";
    // One count for two adverts: the one closed early is left out.
    EXPECT_EQ(Counted(1, "WatchAD"), 1);

    OpenWith(0);
    panel->acceptBtn->onClick().Invoke();
    WatchAdvert();
    EXPECT_EQ(player->GoldCoin, 50);
    EXPECT_EQ(HPAdBudget::Count(), 2);
    // The handlers hold references to the local `events`, so they have to go before the test
    // returns.
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::ResetSavingPotTime, reset);
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::UpdateShowData, update);
}

} // namespace
