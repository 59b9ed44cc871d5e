// The seven-day sign-in from its layout: the current day and the marks by the network time of the launch
// and the days taken, taking once, by the take button or the day, doubling by an advert through the
// ad-mediation stand-in, and the close that leads to the chapter screen.
#include "frontend/rewards/SevenDayPanel.h"
#include "core/event/EventSystem.h"
#include "frontend/menus/MenuLayouts.h"
#include "frontend/rewards/SevenDayItem.h"
#include "frontend/rewards/ShopFixture.h"
#include "services/config/tables/SevenDayTable.h"
#include "stage/data/DateTimeTicks.h"
#include "stage/data/PlayerDataHelper.h"
#include "stage/flow/MainGamingData.h"
#include "stage/runtime/GameMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kHP = 0;
constexpr int kGlass = 1;
constexpr int kCoin = 3;

struct Day {
    int type;
    int sum;
};

void PublishDays(const std::vector<Day>& days) {
    int index = 0;
    StageDataTest::PublishRows<SevenDayTable>(days, [&index](TDSevenDay& row, const Day& day) {
        row.Index = index++;
        row.ObjectType = day.type;
        row.Sum = day.sum;
    });
}

// Dates of the launches: the first at midnight of a Monday, the others the given hours later.
std::string DateAfter(int hours) {
    static const char* const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // Whole days move both the date and the weekday: 50 hours give day 9, a Wed, at 02:00. The
    // month is fixed, so hours must stay below 600 to keep the day within 31.
    const int day = 7 + hours / 24;
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d Dec 2026 %02d:00:00 GMT", kDays[(hours / 24) % 7], day,
                  hours % 24);
    return text;
}

// Plays launches by feeding dates to PlayerDataHelper and reads the result from the panel's items
// and the save. The published week mixes kinds, with day 0 worth 100 coins and days 1 and 2 worth
// 1 and 2 glass, so a payout tells which day was taken.
class SevenDayPanelTest : public ShopTest::ShopFixture {
protected:
    SevenDayPanelTest() {
        PublishDays(
            {{kCoin, 100}, {kGlass, 1}, {kGlass, 2}, {kCoin, 200}, {kHP, 2}, {kGlass, 3}, {kCoin, 300}});
        // MinValue serves as no network time yet, so a test without LaunchAfter runs as if
        // offline.
        PlayerDataHelper::S().nowTime = DateTimeTicks::MinValue;
        panel = MenuTest::BuildPanel<SevenDayPanel>("SevenDayPanel");
    }
    // The helper is a singleton that keeps nowTime, so it is dropped to stop a date from reaching
    // the next test.
    ~SevenDayPanelTest() override { PlayerDataHelper::DisposeIfMade(); }

    // A launch whose network time arrives `hours` after the first one's.
    void LaunchAfter(int hours) {
        PlayerDataHelper::S().OnGetNowTime(true, HttpHeaders{{"Date", DateAfter(hours)}});
    }
    // Sets the flags without paying, so coins and glass stay as they were.
    void Taken(const std::vector<int>& days) {
        for (const int day : days)
            player->SevenDayData.GetRewardArr[day] = true;
    }
    // Each item's marks: "C" current, "A" ahead, "T" both taken marks, in that order.
    std::vector<std::string> Marks() const {
        std::vector<std::string> marks;
        for (const auto& item : panel->itemArr) {
            std::string mark;
            if (item->flagCurGo->activeSelf()) mark += "C";
            if (item->flagUnSignGo->activeSelf()) mark += "A";
            // One taken mark without the other adds no T, so a half-updated item fails the
            // comparison.
            if (item->flagSignedGo0->activeSelf() && item->flagSignedGo1->activeSelf()) mark += "T";
            marks.push_back(mark);
        }
        return marks;
    }
    int Coins() const { return player->GoldCoin; }

    SevenDayPanel* panel = nullptr;
};

TEST_F(SevenDayPanelTest, TheCurrentDayAndTheMarksFollowTheNetworkTimeAndTheDaysTaken) {
    struct Case {
        const char* name;
        int hours;
        std::vector<int> taken;
        int day;
        std::vector<std::string> marks;
    };
    // At 50 hours the current day is 1 and not 2, because a missed day comes before later ones.
    // With seven taken the day falls back to 0, and days 1 to 6 read as ahead though their flags
    // were set.
    const Case cases[] = {
        {"FirstLaunch", 0, {}, 0, {"C", "A", "A", "A", "A", "A", "A"}},
        {"AnHourLater", 1, {0}, 0, {"CT", "A", "A", "A", "A", "A", "A"}},
        {"FiftyHoursLater", 50, {0}, 1, {"T", "C", "A", "A", "A", "A", "A"}},
        {"AllSevenTaken", 200, {0, 1, 2, 3, 4, 5, 6}, 0, {"CT", "A", "A", "A", "A", "A", "A"}},
    };
    for (const Case& c : cases) {
        player->InitWithEmptyData();
        LaunchAfter(0);
        // The flags go in between the two launches, so the second network time meets days already
        // taken.
        Taken(c.taken);
        if (c.hours > 0) LaunchAfter(c.hours);
        panel->PanelOpen({});
        ASSERT_EQ(panel->itemArr.size(), 7u);
        EXPECT_EQ(player->SevenDayData.GetCurrentDay(), c.day) << c.name;
        EXPECT_EQ(Marks(), c.marks) << c.name;
        EXPECT_EQ(panel->itemArr[1]->dayText->text(), "Day 2") << c.name;
        EXPECT_EQ(panel->itemArr[3]->sumText->text(), "x200") << c.name;
    }
}

TEST_F(SevenDayPanelTest, ADayIsTakenOnceAndMissedDaysOneAfterAnotherInOneLaunch) {
    LaunchAfter(0);
    panel->PanelOpen({});
    panel->takeRewardBtn->onClick().Invoke();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Marks()[0], "CT");
    panel->takeRewardBtn->onClick().Invoke();
    EXPECT_EQ(Coins(), 100) << "taken today";

    LaunchAfter(50);
    int updates = 0;
    const auto token = Vantrel::EventSystem::S().Register(
        Vantrel::GEID::UpdateShowData, [&updates](int, const Vantrel::EventParams&) { ++updates; });
    panel->PanelOpen({});
    // A click on day 2 while day 1 is current pays nothing; the glass stays at 3, the amount a new
    // save starts with.
    panel->itemArr[2]->OnClickTake();
    EXPECT_EQ(player->GlassSum, 3) << "not the current day";
    EXPECT_EQ(updates, 1) << "the click still tells";
    panel->itemArr[1]->OnClickTake();
    EXPECT_EQ(player->GlassSum, 4);
    // The click that takes a day raises the count by two, from 1 to 3, against one for a click
    // that takes nothing.
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(player->SevenDayData.GetCurrentDay(), 2);
    // Taking day 1 made day 2 current without a new launch, since 50 hours reach into the third
    // period; its 2 glass bring 4 to 6.
    panel->takeRewardBtn->onClick().Invoke();
    EXPECT_EQ(player->GlassSum, 6);
    panel->takeRewardBtn->onClick().Invoke();
    EXPECT_EQ(Coins(), 100) << "day 3 waits for the third period";
    EXPECT_EQ(Marks(), (std::vector<std::string>{"T", "T", "CT", "A", "A", "A", "A"}));
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::UpdateShowData, token);
}

TEST_F(SevenDayPanelTest, WithoutNetworkTimeTheCalendarStaysOnDayZero) {
    panel->PanelOpen({});
    EXPECT_EQ(player->SevenDayData.GetCurrentDay(), 0);
    panel->takeRewardBtn->onClick().Invoke();
    EXPECT_EQ(Coins(), 100);
    // The current day stays 0 and is already taken, so a second click pays nothing even with no
    // time to compare.
    panel->takeRewardBtn->onClick().Invoke();
    EXPECT_EQ(Coins(), 100);
}

TEST_F(SevenDayPanelTest, DoublingTakesTwiceTheRewardForARewardedAdvertAndCountsItInTheStagesChapter) {
    auto stage = std::make_shared<TDStage>();
    // Chapter 2 lets the counts below tell the stage's own chapter from a fixed chapter 1.
    stage->Chapter = 2;
    stage->Stage = 1;
    GameMgr::S().gamingData->tdStage = stage;
    StartAdverts();
    LaunchAfter(0);
    panel->PanelOpen({});
    panel->doubleBtn->onClick().Invoke();
    ASSERT_TRUE(AdvertShowing());
    WatchAdvert(false);
    EXPECT_EQ(Coins(), 0) << "not rewarded";
    panel->doubleBtn->onClick().Invoke();
    WatchAdvert();
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Counted(2, "WatchAD"), 1);
    EXPECT_EQ(Counted(1, "WatchAD"), 0);
    EXPECT_EQ(Marks()[0], "CT");
    panel->doubleBtn->onClick().Invoke();
    EXPECT_FALSE(AdvertShowing()) << "a taken day asks for no advert";
}

TEST_F(SevenDayPanelTest, NoRowForTheCurrentDayTakesNothingAndAsksForNoAdvert) {
    PublishDays({{kCoin, 100}});
    StartAdverts();
    LaunchAfter(0);
    Taken({0});
    // 30 hours reach the second period, and with day 0 taken the current day is 1, for which the
    // one-row table has nothing.
    LaunchAfter(30);
    test.log.Clear();
    panel->PanelOpen({});
    panel->takeRewardBtn->onClick().Invoke();
    EXPECT_TRUE(test.log.Contains("no sign-in row"));
    panel->doubleBtn->onClick().Invoke();
    EXPECT_FALSE(AdvertShowing());
    EXPECT_FALSE(player->SevenDayData.GetRewardArr[1]);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(SevenDayPanelTest, ADaysSignTakesItOnceWhateverTheCurrentDay) {
    LaunchAfter(0);
    panel->PanelOpen({});
    // Unlike OnClickTake, which pays nothing for a day that isn't current, OnClickSign takes day 3
    // while day 0 is current; the second call pays nothing.
    panel->itemArr[3]->OnClickSign();
    panel->itemArr[3]->OnClickSign();
    EXPECT_EQ(Coins(), 200);
    EXPECT_TRUE(player->SevenDayData.GetRewardArr[3]);
    EXPECT_FALSE(player->SevenDayData.GetRewardArr[0]);
}

TEST_F(SevenDayPanelTest, TheCloseButtonLeadsToTheChapterScreen) {
    panel->closeBtn->onClick().Invoke();
    // ChapterChoicePanel can't be found in this test, so the failed lookup in the log is the
    // evidence that the button asked for it.
    EXPECT_TRUE(test.log.Contains("No find panel:ChapterChoicePanel"));
}

} // namespace
