// The resource bars and the main menu from their layouts: the HP countdown and bar, the add buttons, the
// saving-pot cycle on real time, and the second bar's count-ups, coin flights and HP roll-down.
#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/sdk/AppAnalytics.h"
#include "engine/ui/Button.h"
#include "frontend/analytics/FBRemoteConfig.h"
#include "frontend/menus/MainPanel.h"
#include "frontend/menus/MainTop.h"
#include "frontend/menus/MenuFixture.h"
#include "frontend/menus/MenuLayouts.h"
#include "frontend/menus/ResTop.h"
#include "stage/data/DateTimeTicks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using MenuTest::MenuFixture;

std::string TextOf(const Engine::Transform* root, const std::string& path) {
    const Engine::Transform* t = root->Find(path);
    const auto* text = t ? t->gameObject()->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

// Builds the whole main menu and takes the bar from it, initialised but not opened. A layout that
// fails to build leaves both pointers null, and as the helpers use bar unchecked, each test
// asserts it first.
class MainTopTest : public MenuFixture {
protected:
    MainTopTest() {
        menu = MenuTest::BuildPanel<MainPanel>("MainPanel");
        bar = menu ? menu->mainTop.get() : nullptr;
    }
    std::string Countdown() const { return TextOf(bar->transform(), "Hp/HpCountTimeTxt"); }
    // Writes the clock's fields directly, so a test can set any span, counting or not, without
    // playing HP down to it.
    void SetClock(int64_t ticks, bool counting) {
        PlayerDataHelper::S().residueTimeSpan = ticks;
        PlayerDataHelper::S().bCounting = counting;
    }

    MainPanel* menu = nullptr;
    MainTop* bar = nullptr;
};

TEST_F(MainTopTest, TheCountdownShowsMinutesAndSecondsWhileTheClockCounts) {
    ASSERT_NE(bar, nullptr);
    using namespace DateTimeTicks;
    struct Case {
        int64_t left;
        bool counting;
        const char* shown;
    };
    // Neither number is padded, so 9 min 5 s reads 9:5. Whole hours drop out: 62 min 3 s is 1 h 2
    // min 3 s and reads 2:3. The text is empty when no time is left or the clock stands still.
    const Case cases[] = {
        {9 * PerMinute + 5 * PerSecond, true, "<color=white>9:5</color>"},
        {10 * PerMinute, true, "<color=white>10:0</color>"},
        {62 * PerMinute + 3 * PerSecond, true, "<color=white>2:3</color>"},
        {0, true, ""},
        // Full HP: the clock stands at a full span but does not count.
        {10 * PerMinute, false, ""},
    };
    for (const Case& c : cases) {
        SetClock(c.left, c.counting);
        // The text is checked right after opening, before any tick, so opening itself must write
        // it; closing makes the next case a fresh opening.
        bar->PanelOpen({});
        EXPECT_EQ(Countdown(), c.shown) << c.left;
        bar->PanelClose();
    }
}

TEST_F(MainTopTest, TheCountdownStartsWithTheClockWithoutAReopenAndStopsAtClosing) {
    ASSERT_NE(bar, nullptr);
    // 5 is the full HP, so no clock runs at the opening and the countdown starts empty.
    player->BaseHp = 5;
    bar->PanelOpen({});
    EXPECT_EQ(Countdown(), "");
    // HP drops below the maximum: the save's clock starts and tells the bar.
    player->ChangeHp(-2, false);
    PlayerDataHelper::S().CheckHpNum();
    ASSERT_TRUE(PlayerDataHelper::S().bCounting);
    // The bar's first tick comes a second after the clock starts and still reads the full ten
    // minutes; the second tick reads what the clock's first one left, 9:59.
    Wait(1.02);
    EXPECT_EQ(Countdown(), "<color=white>10:0</color>") << "the bar reads the time before the clock's tick";
    Wait(1.0);
    EXPECT_EQ(Countdown(), "<color=white>9:59</color>");
    bar->PanelClose();
    // The waits now add up to 5.02 seconds, so the clock has ticked five times: 10:00 less 5 gives
    // the 9:55 read at the reopening, while the closed bar keeps its old text.
    Wait(3.0);
    EXPECT_EQ(Countdown(), "<color=white>9:59</color>") << "no ticks reach a closed bar";
    bar->PanelOpen({});
    EXPECT_EQ(Countdown(), "<color=white>9:55</color>") << "the clock went on";
}

TEST_F(MainTopTest, TheBarFillsByHpOverTheMaximumAndTheNumbersFollowTheSave) {
    ASSERT_NE(bar, nullptr);
    struct Case {
        int base, purchased;
        float fill;
    };
    // Purchased HP above the maximum shows a full bar.
    const Case cases[] = {{0, 0, 0.0f}, {2, 0, 0.4f}, {5, 0, 1.0f}, {5, 3, 1.0f}};
    // The fill is total HP over a maximum of 5, capped at 1: 2 / 5 gives 0.4, and 5 + 3 would give
    // 1.6 but shows 1.0. The number beside it is not capped and reads 8. The panel was never
    // opened here, so the event alone must refresh both.
    for (const Case& c : cases) {
        player->BaseHp = c.base;
        player->PurchaseHp = c.purchased;
        Vantrel::EventSystem::S().Send(Vantrel::GEID::HPChange);
        EXPECT_FLOAT_EQ(bar->hpImg->fillAmount(), c.fill) << c.base << "+" << c.purchased;
        EXPECT_EQ(TextOf(bar->transform(), "Hp/HpTxt"), std::to_string(c.base + c.purchased));
    }
    player->GoldCoin = 120;
    player->GlassSum = 7;
    player->MainStageData.TotalStar = 9;
    // Coins, glasses and stars follow this event, where HP above followed HPChange.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::UpdateShowData);
    EXPECT_EQ(TextOf(bar->transform(), "Coin/CoinTxt"), "120");
    EXPECT_EQ(TextOf(bar->transform(), "Glass/FindTxt"), "7");
    EXPECT_EQ(TextOf(bar->transform(), "Star/StarTxt"), "9");
}

TEST_F(MainTopTest, EveryAddButtonOpensTheShop) {
    ASSERT_NE(bar, nullptr);
    for (const Engine::Ref<Engine::Button>& button : {bar->addCoinBtn, bar->addHpBtn, bar->addStarBtn}) {
        ASSERT_TRUE(button);
        test.log.Clear();
        button->onClick().Invoke();
        EXPECT_TRUE(AskedFor("ShopPanel")) << button->name();
    }
}

TEST_F(MainTopTest, TheMenusButtonsAndItsSideMissionButtonBySave) {
    ASSERT_NE(menu, nullptr);
    menu->PanelOpen({});
    EXPECT_FALSE(menu->subMissionBtn->gameObject()->activeSelf()) << "no side missions in the save";
    EXPECT_FLOAT_EQ(menu->mainShowTrans->localScale().x, 0.65f);
    // The side mission button is set at opening, so the menu has to close and open again to take
    // in the changed save.
    menu->PanelClose();
    player->submissionData.AddFreePlayTime(1, 1);
    menu->PanelOpen({});
    EXPECT_TRUE(menu->subMissionBtn->gameObject()->activeSelf());
    EXPECT_FALSE(menu->submissionParticle->activeSelf());
    struct Case {
        Engine::Ref<Engine::Button> button;
        const char* logged;
    };
    // Each click is recognised by the line it logs: the first two buttons ask for panels that are
    // not registered here, and the shop button goes to a side mission.
    const Case cases[] = {{menu->signBtn, "No find panel:SevenDayPanel"},
                          {menu->savingPotBtn, "No find panel:SavingPotPanel"},
                          {menu->shopBtn, "no side mission 2_1"}};
    for (const Case& c : cases) {
        // Without clearing, a line logged by an earlier button could satisfy a later case.
        test.log.Clear();
        c.button->onClick().Invoke();
        EXPECT_TRUE(test.log.Contains(c.logged)) << c.logged;
    }
}

class SavingPotTest : public MenuFixture {
protected:
    // Kept out of the constructor so that a test can publish its durations first, and because
    // ASSERT_NE needs a function returning void.
    void Build() {
        menu = MenuTest::BuildPanel<MainPanel>("MainPanel");
        ASSERT_NE(menu, nullptr);
        pot = menu->savingPotBtn->gameObject();
    }
    bool Shown() const { return pot->activeSelf(); }
    std::string Left() const { return TextOf(pot->transform(), "Time"); }

    MainPanel* menu = nullptr;
    Engine::GameObject* pot = nullptr;
};

TEST_F(SavingPotTest, TheButtonHidesShowsWithItsCountdownAndHidesAgainOpenOrClosed) {
    Build();
    menu->PanelOpen({});
    EXPECT_FALSE(Shown());
    // The hidden phase lasts 5 seconds: still hidden at 4.9, shown at 5.1 with the full 31 seconds
    // to go.
    Wait(4.9);
    EXPECT_FALSE(Shown());
    Wait(0.2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Left(), "<color=black>0:31</color>");
    menu->PanelClose();
    // Each tick of the shown phase, as it comes: the text it shows.
    std::vector<std::string> ticks;
    // The limit of 64 * 40 frames is about 40 seconds, enough for the 31 of the shown phase, and
    // ends the loop even if the button never hides.
    for (int frame = 0; frame < 64 * 40 && Shown(); ++frame) {
        const int left = menu->savingPotLeft;
        Wait(1.0 / 64.0);
        // A tick shows as a change of savingPotLeft across one frame. The check on Shown() also
        // counts the last tick, the one that hides the button, whatever it leaves in the field.
        if (menu->savingPotLeft != left || !Shown()) ticks.push_back(Left());
    }
    ASSERT_EQ(ticks.size(), 31u) << "hidden after the 31st tick";
    // The first tick repeats the opening text and later ones count down in red, so entry i shows
    // 31 - i seconds: entry 1 is 0:30 and entry 29 is 0:2.
    EXPECT_EQ(ticks[0], "<color=black>0:31</color>") << "the first tick shows the full time";
    EXPECT_EQ(ticks[1], "<color=red>0:30</color>");
    EXPECT_EQ(ticks[29], "<color=red>0:2</color>");
    EXPECT_FALSE(Shown());
    Wait(5.2);
    EXPECT_TRUE(Shown()) << "the next round, with the menu closed";
    EXPECT_EQ(Left(), "<color=black>0:31</color>");
}

TEST_F(SavingPotTest, AClaimedPotHidesTheButtonAtOnceAndRestartsTheHiddenPhase) {
    Build();
    // The cycle starts with the build, without an opening. The button shows from 5 to 36 seconds,
    // so 10.1 lies well inside the shown phase.
    Wait(10.1);
    ASSERT_TRUE(Shown());
    // The hidden phase starts anew from here: 4.8 seconds later the button is still hidden, at 5.1
    // it is back with the full 31 seconds, not with what was left before the claim.
    Vantrel::EventSystem::S().Send(Vantrel::GEID::ResetSavingPotTime);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(menu->showTimeIndex, -1);
    Wait(4.8);
    EXPECT_FALSE(Shown()) << "the old phase's ticks are gone";
    Wait(0.3);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Left(), "<color=black>0:31</color>");
}

TEST_F(SavingPotTest, ADurationThatIsNoPositiveWholeNumberIsLoggedAndKeepsTheButtonHidden) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "31"}, {"abc", "31"}, {"0", "31"}, {"-3", "31"}, {"2.5", "31"}, {"5", ""}, {"5", "0"}};
    // Each pair spoils just one of the two durations, the hidden phase's or the shown phase's, so
    // one bad value is enough to stop the cycle.
    for (const auto& [hide, show] : cases) {
        // Published before the build, which reads the durations and logs the error.
        MenuTest::PublishConstants(hide, show);
        test.log.Clear();
        Build();
        EXPECT_TRUE(test.log.Contains(Engine::ConsoleLevel::Error, "no saving pot")) << hide << "/" << show;
        // Eight seconds go past the 5 after which a working cycle would show the button.
        Wait(8.0, 0.5);
        EXPECT_FALSE(Shown()) << hide << "/" << show;
        EXPECT_EQ(menu->hideTimeIndex, -1);
        Engine::Destroy(menu->gameObject());
    }
}

// A bar of four counters, the HP number with its roll-down text as first child, and a coin icon.
constexpr const char* kResTopLayout = R"({
  "name": "ResTop",
  "rect": {"anchoredPosition": [0, 0], "sizeDelta": [700, 100]},
  "components": [{"type": "ResTop", "hpText": "Hp", "findText": "Find", "StarText": "Star", "CoinText": "Coin"}],
  "children": [
    {"name": "Hp", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [100, 50]},
     "components": [{"type": "Text", "text": "", "fontSize": 20, "color": [0, 0, 0, 1]}],
     "children": [{"name": "Next", "rect": {"anchoredPosition": [0, 45], "sizeDelta": [100, 50]},
                   "components": [{"type": "Text", "text": "", "fontSize": 20, "color": [0, 0, 0, 1]}]}]},
    {"name": "Find", "rect": {"anchoredPosition": [100, 0], "sizeDelta": [100, 50]},
     "components": [{"type": "Text", "text": "", "fontSize": 20}]},
    {"name": "Star", "rect": {"anchoredPosition": [200, 0], "sizeDelta": [100, 50]},
     "components": [{"type": "Text", "text": "", "fontSize": 20}]},
    {"name": "Coin", "rect": {"anchoredPosition": [300, 200], "sizeDelta": [100, 50]},
     "components": [{"type": "Text", "text": "", "fontSize": 20}]},
    {"name": "Reward", "rect": {"anchoredPosition": [0, -300], "sizeDelta": [400, 100]},
     "children": [{"name": "Icon", "rect": {"anchoredPosition": [-50, 0], "sizeDelta": [40, 40]},
                   "components": [{"type": "Image", "color": [1, 1, 0, 1]}]}]}
  ]
})";

// A lone bar built from the layout above, with its random source replaced so that the places of
// the flying coins are known.
class ResTopTest : public MenuFixture {
protected:
    ResTopTest() {
        Engine::GameObject* root = MenuTest::BuildLayoutText(kResTopLayout, "ResTop");
        bar = root ? root->GetComponent<ResTop>() : nullptr;
        if (!bar) return;
        // Set before the bar is initialised and opened. Draws alternate between the two ends of
        // the range, the upper one exclusive: for (-15, 15) the first gives -15 and the second 14.
        // Each range asked for is recorded.
        bar->random = [this](int low, int high) {
            draws.emplace_back(low, high);
            return draws.size() % 2 == 1 ? low : high - 1;
        };
        bar->PanelInit();
        bar->PanelOpen({});
    }
    std::string Shown(const char* path) const { return TextOf(bar->transform(), path); }
    Engine::GameObject* Icon() const { return bar->transform()->Find("Reward/Icon")->gameObject(); }
    // Counts the children of Reward, among them the layout's own icon, so 1 means that nothing is
    // flying.
    int Flying() const { return bar->transform()->Find("Reward")->childCount(); }

    ResTop* bar = nullptr;
    std::vector<std::pair<int, int>> draws;
};

TEST_F(ResTopTest, CoinsFlyOnePerTenAndCountUpOnArrival) {
    ASSERT_NE(bar, nullptr);
    struct Case {
        int coins, flying;
    };
    // One coin flies for each full ten: 25 gives two, 10 gives one, and 9 gives none.
    for (const Case c : {Case{25, 2}, Case{10, 1}, Case{9, 0}}) {
        player->GoldCoin = 100;
        // Puts the shown number back to 100, as the previous case left it at its own sum.
        bar->OnUpdateShowData(0, {});
        // The alternation goes by the number of draws, so an empty list makes the first coin of
        // every case take the low end.
        draws.clear();
        // The bar gets a copy of the icon because it removes the one it is given; the layout's
        // icon must last for the next case.
        bar->AddCoinWithTween(Engine::Instantiate(*Icon(), Icon()->transform()->parent()), 0.5f, c.coins);
        EXPECT_EQ(player->GoldCoin, 100 + c.coins) << "the save first";
        EXPECT_EQ(Flying(), 1 + c.flying) << c.coins << ": the icon given is gone";
        EXPECT_EQ(draws.size(), static_cast<size_t>(c.flying));
        for (const auto& draw : draws)
            EXPECT_EQ(draw, std::make_pair(-15, 15));
        if (c.flying > 0) {
            // Child 0 is the layout's icon, so the flying copies start at 1. Each lies at the
            // icon's x of -50 plus its draw: -65 for the first and -36 for the second.
            const Engine::Transform* first = bar->transform()->Find("Reward")->GetChild(1);
            EXPECT_FLOAT_EQ(first->localPosition().x, -50.0f - 15.0f);
        }
        if (c.flying > 1) {
            const Engine::Transform* second = bar->transform()->Find("Reward")->GetChild(2);
            EXPECT_FLOAT_EQ(second->localPosition().x, -50.0f + 14.0f);
        }
        Wait(0.9);
        EXPECT_EQ(Shown("Coin"), "100") << "still on the way";
        Wait(1.5);
        EXPECT_EQ(Flying(), 1) << "the copies are gone on arrival";
        // The shown number counts up only when a coin arrives, so 9 coins leave the text at 100
        // although the save holds 109.
        EXPECT_EQ(Shown("Coin"), c.flying > 0 ? std::to_string(100 + c.coins) : "100") << c.coins;
    }
}

TEST_F(ResTopTest, HpGlassesAndStarsCountUpOverTwoSeconds) {
    ASSERT_NE(bar, nullptr);
    struct Case {
        const char* text;
        std::function<void(Engine::GameObject*)> add;
        std::function<int()> saved;
    };
    // Each case pairs the call that adds 4 with the saved value it must raise. That value is read
    // through a function, so it can be taken both before and after the call.
    const Case cases[] = {
        {"Hp", [this](Engine::GameObject* go) { bar->AddHPWithTween(go, 0, 4); },
         [this] { return player->Hp(); }},
        {"Find", [this](Engine::GameObject* go) { bar->AddFindWithTween(go, 0, 4); },
         [this] { return player->GlassSum; }},
        {"Star", [this](Engine::GameObject* go) { bar->AddStarWithTween(go, 0, 4); },
         [this] { return player->MainStageData.TotalStar; }},
    };
    player->BaseHp = 1;
    for (const Case& c : cases) {
        // Brings the texts in line with the save, so the count-up starts from the value read next.
        bar->OnUpdateShowData(0, {});
        const int before = c.saved();
        c.add(Engine::Instantiate(*Icon(), Icon()->transform()->parent()));
        // The save takes the whole amount at once; only the text lags behind, still showing the
        // old number.
        EXPECT_EQ(c.saved(), before + 4) << c.text;
        EXPECT_EQ(Flying(), 1) << c.text;
        EXPECT_EQ(Shown(c.text), std::to_string(before));
        // 0.6 of 2 seconds is 30 percent of the way, 1.2 of the 4 at an even pace, which shows as
        // one more. The next wait reaches 2.2 seconds, past the end.
        Wait(0.6);
        EXPECT_EQ(Shown(c.text), std::to_string(before + 1)) << c.text;
        Wait(1.6);
        EXPECT_EQ(Shown(c.text), std::to_string(before + 4)) << c.text;
    }
}

TEST_F(ResTopTest, TheHpNumberRollsDownByOneAndClosingPutsItBack) {
    ASSERT_NE(bar, nullptr);
    Engine::Text* hp = bar->hpText.get();
    // The HP text's first child carries the number that rolls in; it stays inactive until a roll
    // starts.
    auto* next = hp->transform()->GetChild(0)->gameObject();
    EXPECT_FALSE(next->activeSelf());
    player->BaseHp = 4;
    bar->SubHpTween();
    ASSERT_TRUE(next->activeSelf());
    // The coming number is 4 - 1 and starts fully transparent.
    EXPECT_EQ(next->GetComponent<Engine::Text>()->text(), "3");
    EXPECT_FLOAT_EQ(next->GetComponent<Engine::Text>()->color().a, 0.0f);
    // The roll is over by now: the old number has moved to kRollY and faded out while the new one
    // has faded in.
    Wait(0.15);
    EXPECT_FLOAT_EQ(hp->transform()->localPosition().y, ResTop::kRollY);
    EXPECT_FLOAT_EQ(hp->color().a, 0.0f);
    EXPECT_FLOAT_EQ(next->GetComponent<Engine::Text>()->color().a, 1.0f);
    // Closing must undo the move and the fade as well as hide the child, or the next opening would
    // start with an invisible HP number out of place.
    bar->PanelClose();
    EXPECT_FALSE(next->activeSelf());
    EXPECT_EQ(hp->transform()->localPosition(), Engine::Vec3(0, 0, 0));
    EXPECT_EQ(hp->color(), Engine::Color(0, 0, 0, 1));
}

TEST_F(ResTopTest, TheRemoteConfigurationCanKeepTheHpNumberStill) {
    ASSERT_NE(bar, nullptr);
    // The value passes through three steps in this order: written to the file, fetched, then
    // activated. The last two are asynchronous, so each gets a wait before the result is relied
    // on.
    std::ofstream(Engine::AppAnalytics::Current().remoteConfigFile()) << R"({"SubStageHP": true})";
    Engine::AppAnalytics::Current().FetchAsync(0);
    Wait(0.1);
    Engine::AppAnalytics::Current().ActivateAsync();
    Wait(0.1);
    ASSERT_TRUE(FBRemoteConfig::S().GetBool(FBRemoteConfig::kSubStageHP));
    auto* next = bar->hpText->transform()->GetChild(0)->gameObject();
    struct Case {
        bool running, rolls;
    };
    // The configured value is true in both cases, yet the number stays still only while Running is
    // set as well.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        FBRemoteConfig::S().Running = c.running;
        // Closing puts back the number that the first case rolled away, so the second is measured
        // from a y of 0.
        bar->PanelClose();
        bar->PanelOpen({});
        bar->SubHpTween();
        Wait(0.15);
        EXPECT_EQ(next->activeSelf(), c.rolls) << c.running;
        EXPECT_FLOAT_EQ(bar->hpText->transform()->localPosition().y, c.rolls ? ResTop::kRollY : 0.0f);
    }
    // The configuration is a singleton that outlives this test, so the flag is cleared for the
    // tests that follow.
    FBRemoteConfig::S().Running = false;
}

} // namespace
