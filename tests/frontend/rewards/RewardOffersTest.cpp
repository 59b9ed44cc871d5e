/*
 * Runs two advert offers from opening to payout on a test app that plays the adverts. The HP offer
 * pays once its advert is rewarded, while the gaming offer only books its payout: accepting closes
 * the panel, and a later GameOver event shows the advert that grants the row drawn at opening.
 * GameStart arms the gaming offer, and test.Wait drives the time. The fixture sets up the save,
 * the tables and GameMgr, and resets what outlives it.
 */
#include "core/event/EventSystem.h"
#include "engine/Text.h"
#include "frontend/rewards/AddHPPanel.h"
#include "frontend/rewards/GamingRewardOpener.h"
#include "frontend/rewards/GamingRewardPanel.h"
#include "frontend/rewards/HPAdBudget.h"
#include "frontend/rewards/OfferTestApp.h"
#include "services/config/tables/GamingRewardTable.h"
#include "stage/data/TableSetup.h"
#include "stage/flow/MainGamingData.h"
#include "stage/runtime/GameMgr.h"

#include <gtest/gtest.h>

#include <vector>

using Vantrel::GEID;
using Vantrel::UIID;

namespace {

struct RewardRow {
    int type;
    int sum;
};

// Equal weights leave the draw to chance, so the tests publish one row at a time and know the
// result without fixing r.
void PublishRewards(const std::vector<RewardRow>& rows) {
    int index = 0;
    StageDataTest::PublishRows<GamingRewardTable>(rows, [&](TDGamingReward& row, const RewardRow& spec) {
        row.Index = index++;
        row.Type = spec.type;
        row.Sum = spec.sum;
        row.Weight = 10;
    });
}

class RewardOffersTest : public ::testing::Test {
protected:
    // This is a state in which offers are allowed: HP 2 leaves room for more, three budgeted
    // grants are left, and a main stage is under way outside review.
    RewardOffersTest() {
        StageDataTest::Publish(StageDataTest::Constants{});
        StageDataTest::PublishLanguage({{"UI_AddHp_RemainTime", "Offers left today: {0}"}});
        test.player.BaseHp = 2;
        SetBudget(3);
        auto stage = std::make_shared<TDStage>();
        stage->Chapter = 1;
        stage->Stage = 1;
        GameMgr::S().gamingData->tdStage = stage;
        GameMgr::S().gamingData->bReview = false;
        GameMgr::S().gameProcessType = GameProcessType::Main;
    }
    // GameMgr and the tables are not owned by the fixture, so the stage and the flags go back to
    // neutral and the rewards are emptied.
    ~RewardOffersTest() override {
        GameMgr::S().gamingData->tdStage = nullptr;
        GameMgr::S().gamingData->bReview = false;
        GameMgr::S().gameProcessType = GameProcessType::Main;
        PublishRewards({});
    }
    void SetBudget(int count) {
        test.player.ShopData.ShopMap.insert_or_assign(HPAdBudget::kShopIndex, count);
    }

    AddHPPanel* OpenHP() {
        test.mgr().OpenPanel(UIID::AddHPPanel);
        return test.Shown<AddHPPanel>(UIID::AddHPPanel);
    }
    // Takes the loaded panel instead of the shown one, and the same instance comes back on
    // reopening. That is why the tests keep using the pointer after a close.
    GamingRewardPanel* OpenOffer() {
        test.mgr().OpenPanel(UIID::GamingRewardPanel);
        return dynamic_cast<GamingRewardPanel*>(test.mgr().GetPanelLoaded(UIID::GamingRewardPanel));
    }
    static bool Active(const Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static std::string Countdown(const GamingRewardPanel& panel) {
        const auto* text = panel.savingPotBtn->GetComponentInChildren<Engine::Text>(true);
        return text ? text->text() : std::string();
    }

    OfferTest::OfferTestApp test;
};

TEST_F(RewardOffersTest, TheHPOfferShowsTheStoredCountAndPaysOnlyARewardedAdvert) {
    int opened = 0;
    const auto token = Vantrel::EventSystem::S().Register(
        GEID::OpenAddHPPanel, [&](int, const Vantrel::EventParams&) { ++opened; });
    // A stored -1 is printed as it stands, and the panel still opens at 0: the count is shown here
    // but doesn't gate the offer.
    for (const int count : {3, -1, 0}) {
        SetBudget(count);
        AddHPPanel* panel = OpenHP();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->remainTimeText->text(), "Offers left today: " + std::to_string(count));
        test.mgr().ClosePanel(UIID::AddHPPanel);
    }
    EXPECT_EQ(opened, 3);
    Vantrel::EventSystem::S().UnRegister(GEID::OpenAddHPPanel, token);

    SetBudget(3);
    AddHPPanel* panel = OpenHP();
    ASSERT_NE(panel, nullptr);
    panel->OnClickAccept();
    EXPECT_EQ(test.player.Hp(), 2) << "no advert has loaded";
    EXPECT_NE(test.Shown<AddHPPanel>(UIID::AddHPPanel), nullptr);

    // From here the click has an advert to show. Closing it early leaves both HP and the open
    // panel as they were, so the offer can be accepted again.
    test.LoadAdvert();
    panel->OnClickAccept();
    test.Watch(false);
    EXPECT_EQ(test.player.Hp(), 2) << "closed before its reward";
    EXPECT_NE(test.Shown<AddHPPanel>(UIID::AddHPPanel), nullptr);

    test.LoadAdvert();
    panel->OnClickAccept();
    test.Watch(true);
    EXPECT_EQ(test.player.Hp(), 3);
    EXPECT_EQ(test.Shown<AddHPPanel>(UIID::AddHPPanel), nullptr);
    EXPECT_EQ(HPAdBudget::Count(), 3) << "the HP offer never spends the count";
}

TEST_F(RewardOffersTest, TheOfferSlidesInCountsDownThirtySecondsAndCloses) {
    PublishRewards({{3, 50}});
    GamingRewardPanel* panel = OpenOffer();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Active(panel->savingPotBtn.get()));
    EXPECT_FALSE(panel->panelGo->activeSelf());
    EXPECT_EQ(panel->sumText->text(), "50");
    EXPECT_EQ(Countdown(*panel), "<color=red>0:30</color>");
    const Engine::Vec3 rest = panel->savingPotPos;
    EXPECT_LT(panel->savingPotBtn->transform()->position().x, rest.x) << "starts left of its place";
    test.Wait(0.5);
    EXPECT_NEAR(panel->savingPotBtn->transform()->position().x, rest.x, 0.01f);

    test.Wait(9.0);
    // At 9.5 s the text is eight steps down from 30, so it trails the clock by about a second and
    // a half.
    EXPECT_EQ(Countdown(*panel), "<color=red>0:22</color>");
    test.Wait(20.0);
    EXPECT_EQ(test.Shown<GamingRewardPanel>(UIID::GamingRewardPanel), panel) << "29.5 s after opening";
    test.Wait(1.0);
    EXPECT_EQ(test.Shown<GamingRewardPanel>(UIID::GamingRewardPanel), nullptr);
    EXPECT_EQ(panel->showTimeIndex, -1);

    // A reopening within the old countdown's time gets its own 30 seconds.
    OpenOffer();
    // The first opening uses up 10 s. At 25 s of the second one 35 s have passed in total, so a
    // countdown left over from the first would have closed the panel 20 s into it.
    test.Wait(10.0);
    panel->OnClickRefuse();
    OpenOffer();
    test.Wait(25.0);
    EXPECT_EQ(test.Shown<GamingRewardPanel>(UIID::GamingRewardPanel), panel);
    test.Wait(5.5);
    EXPECT_EQ(test.Shown<GamingRewardPanel>(UIID::GamingRewardPanel), nullptr);
}

TEST_F(RewardOffersTest, AnAcceptedOfferPaysTheRowItShowedAfterTheStageEnds) {
    PublishRewards({{3, 50}});
    test.LoadAdvert();
    GamingRewardPanel* panel = OpenOffer();
    ASSERT_NE(panel, nullptr);
    panel->OnClickOffer();
    EXPECT_TRUE(panel->panelGo->activeSelf());
    panel->OnClickAccept();
    EXPECT_EQ(test.Shown<GamingRewardPanel>(UIID::GamingRewardPanel), nullptr);
    EXPECT_TRUE(test.sdk().showingUnit().empty()) << "nothing before the stage ends";

    // A later opening draws another row; refusing it keeps the accepted one.
    PublishRewards({{1, 2}});
    // The panel now holds the glass row in place of the coin row, so the check below proves that
    // the booked payout keeps its own row and doesn't read the panel when it pays.
    OpenOffer();
    EXPECT_EQ(panel->sumText->text(), "2");
    panel->OnClickRefuse();

    Vantrel::EventSystem::S().Send(GEID::GameOver);
    test.Watch(true);
    EXPECT_EQ(test.player.GoldCoin, 50);
    EXPECT_EQ(test.player.GlassSum, 0);
    EXPECT_EQ(test.player.AchieveData.Find(101), nullptr) << "no achievement rows in this test";

    // The action left GameOver with its payout.
    test.LoadAdvert();
    // An advert has been loaded again beforehand, so an empty screen here means that no payout was
    // waiting, not that there was nothing to show.
    Vantrel::EventSystem::S().Send(GEID::GameOver);
    EXPECT_TRUE(test.sdk().showingUnit().empty());
}

TEST_F(RewardOffersTest, AnHPRowSpendsTheBudgetAndNoRowShowsNothing) {
    PublishRewards({{0, 1}});
    SetBudget(1);
    test.LoadAdvert();
    GamingRewardPanel* panel = OpenOffer();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gamingRewardData);
    // HP goes from 2 to 3 and the budget from 1 to 0, which sets up the empty draw that follows.
    panel->OnClickAccept();
    Vantrel::EventSystem::S().Send(GEID::GameOver);
    test.Watch(true);
    EXPECT_EQ(test.player.Hp(), 3);
    EXPECT_EQ(HPAdBudget::Count(), 0);

    OpenOffer();
    EXPECT_FALSE(panel->gamingRewardData) << "HP rows are out with the budget spent";
    EXPECT_FALSE(Active(panel->savingPotBtn.get()));
    EXPECT_FALSE(panel->panelGo->activeSelf());

    // Accepted with nothing drawn, its advert grants nothing.
    test.LoadAdvert();
    panel->OnClickAccept();
    Vantrel::EventSystem::S().Send(GEID::GameOver);
    test.Watch(true);
    EXPECT_EQ(test.player.Hp(), 3);
    EXPECT_EQ(HPAdBudget::Count(), 0);
}

TEST_F(RewardOffersTest, AMainStageStartArmsTheOfferForFortySecondsOfPlay) {
    PublishRewards({{3, 50}});
    struct Case {
        const char* name;
        bool review;
        GameProcessType process;
        bool opens;
    };
    const Case cases[] = {
        {"main stage", false, GameProcessType::Main, true},
        {"review", true, GameProcessType::Main, false},
        {"side mission", false, GameProcessType::Submission, false},
    };
    for (const Case& c : cases) {
        // Closes the offer opened by the case before, which would otherwise fail the check at 39.5
        // s.
        test.mgr().CloseAllPanel();
        GameMgr::S().gamingData->bReview = c.review;
        GameMgr::S().gameProcessType = c.process;
        Vantrel::EventSystem::S().Send(GEID::GameStart);
        test.Wait(39.5);
        EXPECT_EQ(test.Shown<GamingRewardPanel>(UIID::GamingRewardPanel), nullptr) << c.name;
        // Crosses the 40 s mark, as 39.5 + 1.0 gives 40.5. The timer index has to be -1 by then,
        // also in the cases that open nothing.
        test.Wait(1.0);
        EXPECT_EQ(test.Shown<GamingRewardPanel>(UIID::GamingRewardPanel) != nullptr, c.opens) << c.name;
        EXPECT_EQ(GameMgr::S().gamingADTimeIndex, -1) << c.name;
    }
}

} // namespace
