// The shop from its layout with the content's row template: rows by price kind, their places by kind of
// goods, the HP group, repeated openings, buying for coins and by advert through the ad-mediation stand-in,
// the daily counts, the achievement counts, and the hot-fix logic hooks.
#include "frontend/rewards/ShopPanel.h"
#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "frontend/menus/MenuLayouts.h"
#include "frontend/rewards/ShopFixture.h"
#include "frontend/rewards/ShopItem.h"
#include "frontend/rewards/ShopLogic.h"
#include "services/hotfix/HotFixComponent.h"
#include "services/hotfix/ShopLogicAdapter.h"
#include "services/ui/PrefabComponentAttribute.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ShopTest::Goods;

// Drives a shop panel built from its layout text against a save and a goods table held in memory,
// then checks the widgets and the save side by side. The fixture publishes the goods first, Build
// creates and initialises a panel, and Open reuses that one panel for the rest of the test. Row
// and Left then look up the shown row and the save's remaining count by goods index. Loops over
// cases share the panel, so a case closes it at the end, and cases that buy reset the save before
// opening. The four constants are the values the goods rows carry as ObjectType.
constexpr int kHP = 0;
constexpr int kGlass = 1;
constexpr int kStar = 2;
constexpr int kCoin = 3;

// Overrides only the loading of the row template, which here is placed under the panel's own
// transform; everything else under test is ShopPanel's code.
class TestShopPanel final : public ShopPanel {
protected:
    Engine::GameObject* LoadItemTemplate() override {
        return MenuTest::TemplateBelow("ShopItem", transform());
    }
};

// Every kind of goods and price.
const std::vector<Goods> kGoods = {
    {0, "HP_Coin", "1:100", kHP, 1, 5},        {1, "Glass_Coin", "1:50", kGlass, 2, -1},
    {2, "Star_AD", "2", kStar, 1, 3},          {3, "HP_AD", "2:0", kHP, 1, 3},
    {4, "Coin_Coin", "1:10", kCoin, 30, 2},    {5, "Coin_AD", "2", kCoin, 100, 3},
    {6, "Coin_Pack", "0:0.99", kCoin, 500, -1}};

class ShopPanelTest : public ShopTest::ShopFixture {
protected:
    // Runs after the base fixture's constructor, so the goods are in place before any test builds
    // a panel. A test that needs other goods publishes them over these.
    ShopPanelTest() { ShopTest::PublishShop(kGoods); }
    // Appdomain is static and outlives the test, so a module loaded by one test would otherwise
    // hook the panels of the next.
    ~ShopPanelTest() override { Vantrel::HotFixComponent::Appdomain.reset(); }

    // The shop built from its layout and set up; reset the save after publishing other goods.
    ShopPanel* Build() {
        // The subclass has to be registered before the layout is built, because the layout refers
        // to components by type name.
        auto types = MenuTest::MenuLayoutTypes();
        Vantrel::PrefabComponentAttribute::For<TestShopPanel>().RegisterTo(*types);
        // Swapping the type name in the text makes the builder create the subclass with the real
        // layout's fields and children.
        const std::string layout = MenuTest::Replace(StageDataTest::ReadLayout("ShopPanel"),
                                                     R"("type": "ShopPanel")", R"("type": "TestShopPanel")");
        Engine::GameObject* root = MenuTest::BuildLayoutText(layout, "ShopPanel", {}, types);
        // The lookup by base type finds the TestShopPanel. A failed build gives null, which
        // callers catch with ASSERT_NE.
        ShopPanel* panel = root ? root->GetComponent<ShopPanel>() : nullptr;
        if (panel) panel->PanelInit();
        return panel;
    }
    // Builds on the first call only; later calls reopen the same panel, so cases in a loop also
    // exercise reopening. The caller closes the panel between calls.
    ShopPanel* Open() {
        if (!shop) shop = Build();
        if (shop) shop->PanelOpen({});
        return shop;
    }
    // Finds a row by its object name, so index 4 is "ShopItem_4". PanelClose empties goList, so
    // this gives null while the shop is closed.
    ShopItem* Row(int index) const {
        for (const auto& go : shop->goList)
            if (go && go->name() == "ShopItem_" + std::to_string(index)) return go->GetComponent<ShopItem>();
        return nullptr;
    }
    // Reads the save, not the label. A row missing from the map makes at() throw, which fails the
    // test.
    int Left(int index) const { return player->ShopData.ShopMap.at(index); }
    // A floating message was asked for since the log was last cleared.
    bool Floated() const { return test.log.Contains("FloatMessagePanel"); }

    // Null until the first Open. Build alone does not set it.
    ShopPanel* shop = nullptr;
};

TEST_F(ShopPanelTest, ARowShowsItsGoodsPriceAndCountByPriceKind) {
    struct Case {
        int index;
        int coins;
        bool coinGroup, money, advert, limit;
        std::string coinText, moneyText, limitText;
    };
    // A price of 100 is red with 99 coins and white with exactly 100, so having just enough counts
    // as affordable. A limit of -1 hides the count label.
    const Case cases[] = {
        {0, 99, true, false, false, true, "<color=red>100</color>", "", "Left: 5"},
        {0, 100, true, false, false, true, "<color=white>100</color>", "", "Left: 5"},
        {1, 0, true, false, false, false, "<color=red>50</color>", "", ""},
        {2, 0, false, false, true, true, "", "", "Left: 3"},
        {6, 0, false, true, false, false, "", "$ 0.99", ""},
    };
    for (const Case& c : cases) {
        player->GoldCoin = c.coins;
        ASSERT_NE(Open(), nullptr);
        ShopItem* row = Row(c.index);
        ASSERT_NE(row, nullptr) << c.index;
        const std::string at =
            "row " + std::to_string(c.index) + " with " + std::to_string(c.coins) + " coins";
        // Each index in kGoods equals its position, so the row's index can subscript the vector.
        EXPECT_EQ(row->sumText->text(), std::to_string(kGoods[c.index].sum)) << at;
        EXPECT_EQ(row->coinTextGo->activeSelf(), c.coinGroup) << at;
        EXPECT_EQ(row->consumeMoneyText->gameObject()->activeSelf(), c.money) << at;
        EXPECT_EQ(row->adGo->activeSelf(), c.advert) << at;
        EXPECT_EQ(row->limitText->gameObject()->activeSelf(), c.limit) << at;
        // Texts are compared only where their group is shown; the empty strings in the table just
        // fill the columns that do not apply.
        if (c.coinGroup) {
            EXPECT_EQ(row->consumeCoinText->text(), c.coinText) << at;
        }
        if (c.money) {
            EXPECT_EQ(row->consumeMoneyText->text(), c.moneyText) << at;
        }
        if (c.limit) {
            EXPECT_EQ(row->limitText->text(), c.limitText) << at;
        }
        shop->PanelClose();
    }
}

TEST_F(ShopPanelTest, RowsGoToTheGroupOfTheirGoodsAndTwoOpeningsShowEachRowOnce) {
    ASSERT_NE(Open(), nullptr);
    const auto parentOf = [&](int index) { return Row(index)->transform()->parent(); };
    // HP rows sit directly in their group, while the other kinds sit in the second child of
    // theirs.
    EXPECT_EQ(parentOf(0), shop->powerTranPar.get());
    EXPECT_EQ(parentOf(3), shop->powerTranPar.get());
    EXPECT_EQ(parentOf(1), shop->findTranPar->GetChild(1));
    EXPECT_EQ(parentOf(2), shop->starTranPar->GetChild(1));
    for (const int coins : {4, 5, 6})
        EXPECT_EQ(parentOf(coins), shop->coinTranPar->GetChild(1));
    EXPECT_TRUE(shop->powerTranPar->gameObject()->activeSelf());

    // Closing must drop the rows from goList; the extra open and close then give leftovers a
    // chance to pile up.
    shop->PanelClose();
    EXPECT_TRUE(shop->goList.empty());
    shop->PanelOpen({});
    shop->PanelClose();
    shop->PanelOpen({});
    EXPECT_EQ(shop->goList.size(), kGoods.size());
    std::size_t shown = 0;
    // goList alone would not reveal an old row still showing, so the active children are counted
    // too: 2 HP, 1 glass, 1 star and 3 coin rows make 7.
    for (Engine::Transform* group : {shop->powerTranPar.get(), shop->findTranPar->GetChild(1),
                                     shop->starTranPar->GetChild(1), shop->coinTranPar->GetChild(1)})
        for (int i = 0; i < group->childCount(); ++i)
            shown += group->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, kGoods.size()) << "each row once";
}

TEST_F(ShopPanelTest, WithoutHpRowsTheHpGroupIsHiddenAndTheOthersStay) {
    ShopTest::PublishShop({{0, "Glass_Coin", "1:50", kGlass, 1, -1}});
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(shop->powerTranPar->gameObject()->activeSelf());
    // Star and coin have no rows here either, yet stay active: only the HP group is hidden when
    // empty.
    for (Engine::Transform* group :
         {shop->findTranPar.get(), shop->starTranPar.get(), shop->coinTranPar.get()})
        EXPECT_TRUE(group->gameObject()->activeSelf()) << group->gameObject()->name();
}

TEST_F(ShopPanelTest, TheCountersFollowTheSaveWhileTheShopIsOpen) {
    player->GoldCoin = 40;
    player->BaseHp = 2;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(shop->CoinText->text(), "40");
    EXPECT_EQ(shop->hpText->text(), "2");
    // 2 HP out of 5 fill 0.4 of the bar.
    EXPECT_FLOAT_EQ(shop->hpImg->fillAmount(), 0.4f);
    // The save is changed directly, so the event is what makes the open panel read it again.
    player->GoldCoin = 70;
    Vantrel::EventSystem::S().Send(Vantrel::GEID::UpdatePropertyShow);
    EXPECT_EQ(shop->CoinText->text(), "70");
    shop->PanelClose();
    player->GoldCoin = 90;
    Vantrel::EventSystem::S().Send(Vantrel::GEID::UpdatePropertyShow);
    EXPECT_EQ(shop->CoinText->text(), "70") << "no listener once closed";
}

// A coin purchase: what the save holds afterwards.
TEST_F(ShopPanelTest, BuyingForCoins) {
    struct Case {
        const char* name;
        int index;
        int coins, baseHp;
        std::vector<int> chapters;
        int wantCoins, wantHp, wantGlass, left;
        int shopBuyHp; // counted in each saved chapter
        bool floated;
    };
    // Glass: 120 - 50 = 70 coins and 3 + 2 = 5 glass, with the unlimited count staying at -1.
    // CoinsForCoins: 10 - 10 + 30 = 30. Too few coins still asks for a message, while the HP cap
    // stops the purchase without one.
    const Case cases[] = {
        {"Glass", 1, 120, 5, {1}, 70, 5, 5, -1, 0, true},
        {"TooFewCoins", 1, 49, 5, {1}, 49, 5, 3, -1, 0, true},
        {"HpInTwoChapters", 0, 150, 3, {1, 2}, 50, 4, 3, 4, 1, true},
        {"HpAtTheCap", 0, 150, 5, {1}, 150, 5, 3, 5, 0, false},
        {"CoinsForCoins", 4, 10, 5, {1}, 30, 5, 3, 1, 0, true},
    };
    for (const Case& c : cases) {
        // Restores coins, HP and counts left by the previous case, so it has to come before the
        // case's own values and Reach.
        player->InitWithEmptyData();
        player->GoldCoin = c.coins;
        player->BaseHp = c.baseHp;
        Reach(c.chapters);
        ASSERT_NE(Open(), nullptr);
        // Cleared after opening, so Floated sees only what the click asked for.
        test.log.Clear();
        // Goes through the button's event and so covers its wiring too; later tests call
        // OnClickBuy directly.
        Row(c.index)->buyBtn->onClick().Invoke();
        EXPECT_EQ(player->GoldCoin, c.wantCoins) << c.name;
        EXPECT_EQ(player->Hp(), c.wantHp) << c.name;
        EXPECT_EQ(player->GlassSum, c.wantGlass) << c.name;
        EXPECT_EQ(Left(c.index), c.left) << c.name;
        for (const int chapter : c.chapters)
            EXPECT_EQ(Counted(chapter, "ShopBuyHP"), c.shopBuyHp) << c.name << " chapter " << chapter;
        EXPECT_EQ(Floated(), c.floated) << c.name;
        EXPECT_FALSE(AdvertShowing()) << c.name;
        shop->PanelClose();
    }
}

TEST_F(ShopPanelTest, TheHpStopHoldsAtMaxHpAndABadMaxHpLeavesOnlyTheCap) {
    struct Case {
        std::string maxHp;
        int baseHp, purchaseHp;
        bool bought;
        const char* logged;
    };
    // Base 3 plus purchased 2 reaches a MaxHp of 5 and is refused, but passes with 6. An
    // unreadable or absent MaxHp is logged and does not block the sale. Base HP of 5 is refused
    // even with 99. A null last field means the log is not checked.
    const Case cases[] = {{"5", 3, 2, false, nullptr},   {"6", 3, 2, true, nullptr},
                          {"lots", 3, 2, true, "MaxHp"}, {"", 3, 2, true, "MaxHp"},
                          {"", 5, 0, false, nullptr},    {"99", 5, 0, false, nullptr},
                          {"99", 4, 0, true, nullptr}};
    for (const Case& c : cases) {
        // Published anew for each case while the panel is kept, so a value remembered from
        // PanelInit would fail the second case.
        ShopTest::PublishConstants(c.maxHp);
        player->InitWithEmptyData();
        player->GoldCoin = 100;
        player->BaseHp = c.baseHp;
        player->PurchaseHp = c.purchaseHp;
        ASSERT_NE(Open(), nullptr);
        test.log.Clear();
        Row(0)->OnClickBuy();
        const std::string at = "MaxHp \"" + c.maxHp + "\", base HP " + std::to_string(c.baseHp);
        EXPECT_EQ(player->GoldCoin, c.bought ? 0 : 100) << at;
        EXPECT_EQ(Left(0), c.bought ? 4 : 5) << at;
        if (c.logged) {
            EXPECT_TRUE(test.log.Contains(Engine::ConsoleLevel::Error, c.logged)) << at;
        }
        shop->PanelClose();
    }
}

TEST_F(ShopPanelTest, ARowTheSaveLacksIsAddedWithItsLimitAndABadCoinPriceIsNotSold) {
    // Erased so that opening has to add both rows with the new limit of 5 in place of their old
    // counts.
    player->ShopData.ShopMap.erase(1);
    player->ShopData.ShopMap.erase(4);
    player->GoldCoin = 100;
    ShopTest::PublishShop(
        {{1, "Glass_Coin", "1:50", kGlass, 1, 5}, {4, "Glass_Odd", "1:fifty", kGlass, 1, 5}});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Left(1), 5);
    EXPECT_EQ(Row(1)->limitText->text(), "Left: 5");
    Row(1)->OnClickBuy();
    EXPECT_EQ(Left(1), 4);
    EXPECT_EQ(Row(1)->limitText->text(), "Left: 4");
    test.log.Clear();
    Row(4)->OnClickBuy();
    EXPECT_TRUE(test.log.Contains(Engine::ConsoleLevel::Error, "fifty"));
    // Still the result of the first purchase, 100 - 50 coins and 3 + 1 glass: the unreadable price
    // changed nothing.
    EXPECT_EQ(player->GoldCoin, 50);
    EXPECT_EQ(player->GlassSum, 4);
    EXPECT_EQ(Left(4), 5);
}

// An advert purchase through the stand-in: asked for only while the row has purchases left; its goods only
// when it was watched to its reward.
TEST_F(ShopPanelTest, BuyingByAdvert) {
    struct Case {
        const char* name;
        int index;
        int left;
        bool asked, rewarded;
        int wantStars, wantCoins, wantHp, wantLeft;
    };
    const Case cases[] = {
        {"Star", 2, 3, true, true, 1, 0, 5, 2},
        {"NotRewarded", 2, 3, true, false, 0, 0, 5, 3},
        {"NoneLeft", 2, 0, false, false, 0, 0, 5, 0},
        {"CoinsWithoutAValuePart", 5, 3, true, true, 0, 100, 5, 2},
        {"HpAboveMaxHp", 3, 3, true, true, 0, 0, 5, 2},
        {"HpAtTheCap", 3, 3, false, false, 0, 0, 5, 3},
    };
    // A MaxHp of 3 lies below the 4 HP of HpAboveMaxHp, which is still paid: the advert row is
    // held back by the cap of 5, not by MaxHp.
    ShopTest::PublishConstants("3");
    StartAdverts();
    for (const Case& c : cases) {
        player->InitWithEmptyData();
        Reach({1, 2});
        // Set after the reset, which would otherwise put the count back, and before opening.
        player->ShopData.ShopMap.insert_or_assign(c.index, c.left);
        // Leaves room for one HP, 4 + 1 = 5; HpAtTheCap keeps the fresh save's 5.
        if (c.index == 3 && c.asked) player->BaseHp = 4;
        ASSERT_NE(Open(), nullptr);
        Row(c.index)->OnClickBuy();
        EXPECT_EQ(AdvertShowing(), c.asked) << c.name;
        if (c.asked) WatchAdvert(c.rewarded);
        EXPECT_EQ(player->MainStageData.TotalStar, c.wantStars) << c.name;
        EXPECT_EQ(player->GoldCoin, c.wantCoins) << c.name;
        EXPECT_EQ(player->Hp(), c.wantHp) << c.name;
        EXPECT_EQ(Left(c.index), c.wantLeft) << c.name;
        // An advert counts once in both reached chapters, and only when watched to its reward; the
        // HP row adds a ShopBuyHP as well.
        const int watched = c.asked && c.rewarded ? 1 : 0;
        for (const int chapter : {1, 2}) {
            EXPECT_EQ(Counted(chapter, "WatchAD"), watched) << c.name;
            EXPECT_EQ(Counted(chapter, "ShopBuyHP"), c.index == 3 ? watched : 0) << c.name;
        }
        // The label has to change while the shop stays open, without a reopening.
        if (c.asked && c.rewarded) {
            EXPECT_EQ(Row(c.index)->limitText->text(), "Left: " + std::to_string(c.wantLeft));
        }
        shop->PanelClose();
    }
}

TEST_F(ShopPanelTest, TheAdvertPaysTheRowItWasAskedForEvenAfterItsObjectIsRecycled) {
    StartAdverts();
    ASSERT_NE(Open(), nullptr);
    Row(2)->OnClickBuy();
    ASSERT_TRUE(AdvertShowing());
    // The advert is still on screen while the shop closes and reopens with only row 5, so the
    // reward arrives when the star row is no longer shown.
    shop->PanelClose();
    ShopTest::PublishShop({{5, "Coin_AD", "2", kCoin, 100, 3}});
    shop->PanelOpen({});
    WatchAdvert();
    EXPECT_EQ(player->MainStageData.TotalStar, 1) << "the star row asked for the advert";
    EXPECT_EQ(player->GoldCoin, 0);
    // The asking row pays with its own count, 3 - 1 = 2, while row 5 keeps its 3.
    EXPECT_EQ(Left(2), 2);
    EXPECT_EQ(Left(5), 3);
    EXPECT_EQ(Row(5)->limitText->text(), "Left: 3") << "the row shown now keeps its own count";
}

TEST_F(ShopPanelTest, TheHotFixModulesHooksRunWithThePanelAndTheShopRunsWithoutThem) {
    test.log.Clear();
    // No domain is set yet, so this panel is built without hooks and must still open.
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(test.log.Contains("without its hooks"));
    shop->PanelClose();

    auto domain = std::make_shared<Vantrel::HotFixDomain>();
    std::ifstream file(std::filesystem::path(QUORVANE_SOURCE_DIR) / "content" / "hotfix" /
                       "HotFix_Quorvane.dll.lua");
    std::stringstream module;
    module << file.rdbuf();
    std::istringstream dll(module.str());
    std::istringstream pdb("HotFix_Quorvane");
    domain->Load(dll, &pdb);
    domain->RegisterAdaptor(std::make_shared<Vantrel::ShopLogicAdapter<ShopLogic>>());
    // Has to be set before Build, since the hook lines expected below are logged while the panel
    // is built and initialised.
    Vantrel::HotFixComponent::Appdomain = domain;
    test.log.Clear();
    // Build, not Open, because shop already holds the panel made without the module.
    ShopPanel* hooked = Build();
    ASSERT_NE(hooked, nullptr);
    ASSERT_NE(hooked->shopLogic, nullptr);
    EXPECT_TRUE(test.log.Contains("InstanceClass StaticFunTest"));
    EXPECT_TRUE(test.log.Contains("GameShopLogic PanelInit"));
    hooked->PanelOpen({});
    hooked->PanelClose();
    hooked->PanelOpen({});
    EXPECT_TRUE(test.log.Contains("GameShopLogic PanelOpen 2"));
    EXPECT_TRUE(test.log.Contains("GameShopLogic PanelClose"));
    EXPECT_EQ(hooked->goList.size(), kGoods.size());
}

} // namespace
