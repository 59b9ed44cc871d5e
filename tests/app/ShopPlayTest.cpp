// The real program with the shipped SDK settings, played by injected taps through the economy: the sign-in
// from the main menu, the shop from the chapter screen (glasses for coins, a star for the stand-in's advert
// closed by a tap), and the main menu's saving pot after its hidden phase; the save on disk afterwards.
#include "GalleryFixture.h"
#include "ProgramFixture.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Vantrel::UIID;

class ShopPlayTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (IsSkipped()) return;
        // A player past the first launch's tutorial, which holds the title.
        Launch(true);
        GuideComponent::SaveFinishGuideID(1);
        Close();
        Launch(true);
    }

    // Taps the widget once it shows, then lets the screens settle.
    bool TapWhenShown(const std::string& widget, int frames = 120) {
        if (!player->WaitUntil([&] { return player->FindWidget(widget) != nullptr; }, frames)) return false;
        player->Wait(5);
        return player->TapWidget(widget);
    }
    bool WaitShown(UIID id) {
        return app->StepUntil([&] { return Shown(id); }, 120);
    }
    std::string TextOf(const std::string& widget) const {
        const Engine::GameObject* go = player->FindWidget(widget);
        const auto* text = go ? go->GetComponent<Engine::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
    // The stand-in's advert on screen is watched until its close control shows, and closed by a tap.
    bool WatchAdvert() { return TapWhenShown("AdOverlay/Close", 900); }
};

TEST_F(ShopPlayTest, SignInShopAndSavingPotByTaps) {
    ASSERT_TRUE(WaitForTitle());
    ASSERT_TRUE(player->TapWidget("StandbyPanel/MenuBtn"));
    ASSERT_TRUE(WaitShown(UIID::MainPanel));
    EXPECT_EQ(player->FindWidget("MainPanel/SavingPotBtn"), nullptr) << "the pot hides at first";

    // Sign-in: day 0's coins, once.
    ASSERT_TRUE(TapWhenShown("MainPanel/SignBtn"));
    ASSERT_TRUE(WaitShown(UIID::SevenDayPanel));
    EXPECT_EQ(TextOf("SevenDayPanel/Days/Day1/DayText"), "Day 1");
    ASSERT_TRUE(TapWhenShown("SevenDayPanel/TakeBtn"));
    EXPECT_NE(player->FindWidget("SevenDayPanel/Days/Day1/FlagSigned1"), nullptr);
    ASSERT_TRUE(TapWhenShown("SevenDayPanel/TakeBtn"));
    ASSERT_TRUE(TapWhenShown("SevenDayPanel/CloseBtn"));
    ASSERT_TRUE(WaitShown(UIID::ChapterChoicePanel));
    EXPECT_FALSE(Shown(UIID::SevenDayPanel));

    // The shop: glasses for coins, a star for an advert.
    ASSERT_TRUE(TapWhenShown("ChapterChoicePanel/ShopBtn"));
    ASSERT_TRUE(WaitShown(UIID::ShopPanel));
    EXPECT_EQ(TextOf("ShopPanel/Counters/Coin/CoinText"), "100");
    EXPECT_EQ(TextOf("ShopItem_1/LimitText"), "Left today: 5");
    ASSERT_TRUE(TapWhenShown("ShopItem_1/BuyBtn"));
    EXPECT_EQ(TextOf("ShopPanel/Counters/Coin/CoinText"), "50");
    EXPECT_EQ(TextOf("ShopPanel/Counters/Glass/FindText"), "4");
    EXPECT_EQ(TextOf("ShopItem_1/LimitText"), "Left today: 4");
    EXPECT_EQ(TextOf("ShopItem_1/BuyBtn/CoinPrice/ConsumeCoinText"), "<color=white>50</color>");
    ASSERT_TRUE(AdvertReady());
    ASSERT_TRUE(TapWhenShown("ShopItem_2/BuyBtn"));
    ASSERT_TRUE(WatchAdvert());
    ASSERT_TRUE(player->WaitUntil([&] { return TextOf("ShopPanel/Counters/Star/StarText") == "1"; }, 60));
    EXPECT_EQ(TextOf("ShopItem_2/LimitText"), "Left today: 2");
    ASSERT_TRUE(TapWhenShown("ShopPanel/CloseBtn"));
    ASSERT_TRUE(app->StepUntil([&] { return !Shown(UIID::ShopPanel); }, 60));
    ASSERT_TRUE(TapWhenShown("ChapterChoicePanel/BackBtn"));
    ASSERT_TRUE(app->StepUntil([&] { return !Shown(UIID::ChapterChoicePanel); }, 60));

    // The saving pot shows after its hidden phase, pays by advert and hides again.
    ASSERT_TRUE(
        app->StepUntil([&] { return player->FindWidget("MainPanel/SavingPotBtn") != nullptr; }, 240, 0.25))
        << "the pot never showed";
    ASSERT_TRUE(AdvertReady());
    ASSERT_TRUE(TapWhenShown("MainPanel/SavingPotBtn"));
    ASSERT_TRUE(WaitShown(UIID::SavingPotPanel));
    const std::string offer = TextOf("SavingPotPanel/Box/SumText");
    ASSERT_TRUE(TapWhenShown("SavingPotPanel/Box/AcceptBtn"));
    ASSERT_TRUE(WatchAdvert());
    ASSERT_TRUE(app->StepUntil([&] { return !Shown(UIID::SavingPotPanel); }, 60)) << "the pot panel stays";
    EXPECT_EQ(player->FindWidget("MainPanel/SavingPotBtn"), nullptr) << "the cycle starts over hidden";

    Close();
    const nlohmann::json save = Save();
    const int coins = save.at("GoldCoin").get<int>();
    const int glasses = save.at("GlassSum").get<int>();
    if (offer == "+100") {
        EXPECT_EQ(coins, 150);
        EXPECT_EQ(glasses, 4);
    } else {
        EXPECT_EQ(offer, "+1");
        EXPECT_EQ(coins, 50);
        EXPECT_EQ(glasses, 5);
    }
    EXPECT_EQ(save.at("MainStageData").at("TotalStar").get<int>(), 1);
    EXPECT_TRUE(save.at("SevenDayData").at("GetRewardArr").at(0).get<bool>());
    const nlohmann::json& counts = save.at("ShopData").at("ShopMap");
    EXPECT_EQ(counts.at("1").get<int>(), 4);
    EXPECT_EQ(counts.at("2").get<int>(), 2);
    EXPECT_EQ(counts.at("3").get<int>(), 3);
    EXPECT_EQ(save.at("AchieveData").at("dataMap").at("101").at("CurValue").get<int>(), 1)
        << "the shop's advert counts in chapter 1";
    const std::vector<std::string> events = AnalyticsEvents();
    for (const char* event : {"Buy_ByCoin_Glass_Coin", "Buy_ByAD_Star_AD", "AD_Reward_SavingPot"})
        EXPECT_NE(std::find(events.begin(), events.end(), event), events.end()) << event;
}

// Pictures of the sign-in, the shop and the saving pot, into the folder QUORVANE_SCREENSHOTS names.
using ShopGalleryTest = GalleryOf<ShopPlayTest>;

TEST_F(ShopGalleryTest, Pictures) {
    ASSERT_TRUE(WaitForTitle());
    ASSERT_TRUE(player->TapWidget("StandbyPanel/MenuBtn"));
    ASSERT_TRUE(TapWhenShown("MainPanel/SignBtn"));
    ASSERT_TRUE(TapWhenShown("SevenDayPanel/TakeBtn"));
    player->Wait(30);
    Shot("30_sign_in.png");
    ASSERT_TRUE(TapWhenShown("SevenDayPanel/CloseBtn"));
    ASSERT_TRUE(TapWhenShown("ChapterChoicePanel/ShopBtn"));
    player->Wait(30);
    Shot("31_shop.png");
    ASSERT_TRUE(TapWhenShown("ShopPanel/CloseBtn"));
    ASSERT_TRUE(TapWhenShown("ChapterChoicePanel/BackBtn"));
    ASSERT_TRUE(
        app->StepUntil([&] { return player->FindWidget("MainPanel/SavingPotBtn") != nullptr; }, 240, 0.25));
    ASSERT_TRUE(TapWhenShown("MainPanel/SavingPotBtn"));
    player->Wait(30);
    Shot("32_saving_pot.png");
}

} // namespace
