#include "frontend/ads/AdDisPlayer.h"
#include "frontend/ads/AdvertFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Result = AdvertFixture::Result;
using Unit = AdvertFixture::Unit;

// The triple for a request that showed nothing. A repeated close report delivers the same values,
// so the tests below compare against it for that case too.
constexpr Result kNothing{false, false, false};

struct RequestCase {
    // Becomes the suffix of the test name, so it must be unique within the suite and use just
    // letters, digits and underscores.
    const char* name;
    // Null: the advert service is never started.
    std::function<void(AdvertFixture&)> arrange;
    ADGroup group;
    // The expected return value, which also picks the branch of checks in the test body.
    bool shown;
    std::string showing; // the unit on screen afterwards
    const char* logged;  // null: no log line asked for
};

class AdRequestTest : public AdvertFixture, public ::testing::WithParamInterface<RequestCase> {};

// A request shows the first ready handler of its group that is neither showing nor failed; every request
// that shows nothing answers at once with nothing shown and floats the reminder.
TEST_P(AdRequestTest, ShowsTheFirstEligibleHandlerOrAnswersNotShownAtOnce) {
    const RequestCase& c = GetParam();
    // With a null arrange both `scene` and `ads` stay null, and the request has to cope with that.
    if (c.arrange) c.arrange(*this);

    // No frame is stepped after this call, so the checks below see what ShowAD did before it
    // returned.
    EXPECT_EQ(Request(c.group, true), c.shown);

    EXPECT_EQ(sdk().showingUnit(), c.showing);
    if (c.shown) {
        EXPECT_TRUE(results.empty()) << "the callback waits for the close";
        EXPECT_FALSE(test.log.Contains("FloatMessagePanel"));
    } else {
        // Comparing the whole list proves that the callback ran exactly once, not merely that it
        // ran.
        EXPECT_EQ(results, (std::vector<Result>{kNothing}));
        // The reminder is a floating message: the panel manager is asked for it.
        EXPECT_TRUE(test.log.Contains("FloatMessagePanel"));
    }
    if (c.logged) {
        EXPECT_TRUE(test.log.Contains(c.logged)) << c.logged;
    }
}

// Both units take the fixture's defaults, rewarded and in Reward0, so they compete for the same
// request and their order in the list matters.
const Unit kA{"a"};
const Unit kB{"b"};

INSTANTIATE_TEST_SUITE_P(
    Requests, AdRequestTest,
    ::testing::Values(RequestCase{"NoAdvertService", nullptr, ADGroup::Reward0, false, "",
                                  "No suit ADInterface."},
                      RequestCase{"NoSettings", [](AdvertFixture& f) { f.StartWith("{not json"); },
                                  ADGroup::Reward0, false, "", "No suit ADInterface."},
                      RequestCase{"AdvertsOff",
                                  [](AdvertFixture& f) {
                                      // The unit is a rewarded one in group 2, Reward0, so it
                                      // would suit the request; isEnable being false is what
                                      // leaves the group without an interface.
                                      f.StartWith(
                                          R"({"adsConfig":{"isEnable":false,"maxAdsConfig":{"adParamsList":[
                            {"adUnitId_Android":"a","adType":2,"adInterfaceGroup":2}]}}})");
                                  },
                                  ADGroup::Reward0, false, "", "No suit ADInterface."},
                      RequestCase{"NoUnitInTheGroup",
                                  [](AdvertFixture& f) {
                                      f.Start({kA});
                                      // The loaded unit belongs to Reward0, so Interstitial0 has
                                      // no interface at all. A group that has handlers but none
                                      // ready logs a different message, as the next row shows.
                                      f.Loaded("a");
                                  },
                                  ADGroup::Interstitial0, false, "", "No suit ADInterface."},
                      RequestCase{"NoHandlerReady", [](AdvertFixture& f) { f.Start({kA}); }, ADGroup::Reward0,
                                  false, "", "Reward0 no handler prepare."},
                      RequestCase{"FirstOfTwoReady",
                                  [](AdvertFixture& f) {
                                      // Both units get loaded, so readiness does not separate them
                                      // and the first in the list wins.
                                      f.Start({kA, kB});
                                      f.Loaded("a");
                                      f.Loaded("b");
                                  },
                                  ADGroup::Reward0, true, "a", nullptr},
                      RequestCase{"SecondWhenTheFirstFailed",
                                  [](AdvertFixture& f) {
                                      f.Start({kA, kB});
                                      f.Loaded("a");
                                      f.Loaded("b");
                                      // Written by hand because a load failure sent through the
                                      // SDK is heard by both rewarded handlers and would rule out
                                      // "b" as well. It has to follow the loads, since a load
                                      // report puts the handlers back to Loaded.
                                      f.Handler(0).m_ADState = ADState::Failed;
                                  },
                                  ADGroup::Reward0, true, "b", nullptr},
                      RequestCase{"SecondWhenTheFirstIsShowing",
                                  [](AdvertFixture& f) {
                                      f.Start({kA, kB});
                                      f.Loaded("a");
                                      f.Loaded("b");
                                      // Set by hand as well: with "a" really on screen the whole
                                      // request would be refused, and the skipping of a single
                                      // handler would not be reached.
                                      f.Handler(0).m_ADState = ADState::Showing;
                                  },
                                  ADGroup::Reward0, true, "b", nullptr},
                      RequestCase{"SecondWhenTheFirstIsNotReady",
                                  [](AdvertFixture& f) {
                                      f.Start({kA, kB});
                                      // The handler of "a" hears this load too, so its state does
                                      // not rule it out. What does is that unit "a" itself has no
                                      // loaded advert.
                                      f.Loaded("b");
                                  },
                                  ADGroup::Reward0, true, "b", nullptr},
                      RequestCase{"AnEmptyUnitIdIsNeverShown",
                                  [](AdvertFixture& f) {
                                      // The unit with the empty id comes first, so it would be
                                      // picked if its handler ever counted as ready.
                                      f.Start({{""}, kB});
                                      f.Loaded("b");
                                  },
                                  ADGroup::Reward0, true, "b", nullptr}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

TEST(AdDisPlayerTest, WithoutACallbackOrAReminderANotShownRequestDoesNothingElse) {
    // No advert types are registered and no scene is created, so the request runs without an
    // advert service.
    FrontendTestApp test([](Vantrel::TypeList&) {});
    // The immediate answer is the place where a callback would be called, so a null one must be
    // tolerated there.
    EXPECT_FALSE(AdDisPlayer::ShowAD(ADGroup::Reward0, nullptr, false));
    EXPECT_FALSE(test.log.Contains("FloatMessagePanel"));
}

struct WatchCase {
    const char* name;
    Unit unit;
    bool reward;
    bool click;
    Result result;
};

class AdResultTest : public AdvertFixture, public ::testing::WithParamInterface<WatchCase> {};

// The result comes once, when the advert closes; an interstitial never reports being shown.
TEST_P(AdResultTest, TheCallbackComesOnceWhenTheAdvertCloses) {
    const WatchCase& c = GetParam();
    Start({c.unit});
    Loaded(c.unit.id);
    ASSERT_TRUE(Request(c.unit.group));
    Watch(c.reward, c.click);
    EXPECT_EQ(results, (std::vector<Result>{c.result}));
    // Idle frames give a late or repeated report the time to arrive. One handler gives one close
    // report; two handlers of the same kind would give two.
    Step(3);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(Handler(0).m_ADState, ADState::Close);
}

const Unit kInterstitial{"i", ADType::Interstitial, ADGroup::Interstitial0};

// In the interstitial rows the first value is false although Request returned true, so a caller
// cannot tell from the result that an interstitial was on screen.
INSTANTIATE_TEST_SUITE_P(
    Results, AdResultTest,
    ::testing::Values(WatchCase{"Rewarded", kA, true, false, {true, true, false}},
                      WatchCase{"RewardedAndClicked", kA, true, true, {true, true, true}},
                      WatchCase{"ClosedBeforeTheReward", kA, false, false, {true, false, false}},
                      WatchCase{"ClosedBeforeTheRewardAfterAClick", kA, false, true, {true, false, true}},
                      WatchCase{"Interstitial", kInterstitial, false, false, {false, false, false}},
                      WatchCase{"InterstitialClicked", kInterstitial, false, true, {false, false, true}}),
    [](const ::testing::TestParamInfo<WatchCase>& info) { return std::string(info.param.name); });

using AdRequestMendTest = AdvertFixture;

// A second request while an advert is on screen shows nothing and leaves the first one's result to it.
TEST_F(AdRequestMendTest, ARequestWhileAnAdvertIsOnScreenIsNotShownAndLeavesThatOneAlone) {
    // "b" is loaded too, so the second request is refused because of the advert on screen and not
    // for want of a ready handler.
    Start({kA, kB});
    Loaded("a");
    Loaded("b");
    ASSERT_TRUE(Request(ADGroup::Reward0));
    Step();
    // Kept apart from `results`, so that a result sent to the wrong callback shows up.
    std::vector<Result> second;
    EXPECT_FALSE(AdDisPlayer::ShowAD(
        ADGroup::Reward0, [&](bool s, bool r, bool c) { second.emplace_back(s, r, c); }, true));
    EXPECT_EQ(second, (std::vector<Result>{kNothing}));
    EXPECT_TRUE(test.log.Contains("FloatMessagePanel"));
    EXPECT_EQ(sdk().showingUnit(), "a");

    // The reward has to be reported before the close, because the close is what sends the result.
    ASSERT_TRUE(sdk().Reward("a"));
    Step();
    ASSERT_TRUE(sdk().Close("a"));
    Step();
    // Both rewarded handlers hear the close of "a": the first report carries the result, the second nothing.
    EXPECT_EQ(results, (std::vector<Result>{{true, true, false}, kNothing}));
    EXPECT_EQ(second.size(), 1u);
}

// The callback of a closing advert may make the next request; that request then has its own result.
TEST_F(AdRequestMendTest, TheResultCallbackMayMakeTheNextRequest) {
    Start({kA});
    Loaded("a");
    std::vector<Result> next;
    int calls = 0;
    ASSERT_TRUE(AdDisPlayer::ShowAD(
        ADGroup::Reward0,
        [&](bool shown, bool rewarded, bool clicked) {
            results.emplace_back(shown, rewarded, clicked);
            // The counter limits the nested request to the first call. Its callback writes to
            // `next`, so a mix-up of the two callbacks would show as a second entry in `results`.
            if (++calls == 1)
                AdDisPlayer::ShowAD(
                    ADGroup::Reward0, [&](bool s, bool r, bool c) { next.emplace_back(s, r, c); }, false);
        },
        false));
    Watch(true, false);
    EXPECT_EQ(results, (std::vector<Result>{{true, true, false}}));
    EXPECT_EQ(next, (std::vector<Result>{kNothing})) << "the unit is reloading";
}

// A display failure ends the request with nothing shown and the handler Failed; the reload that follows
// makes it Loaded and eligible again.
TEST_F(AdRequestMendTest, ADisplayFailureEndsTheRequestAndTheReloadMakesTheHandlerEligibleAgain) {
    Start({kA});
    Loaded("a");
    EXPECT_EQ(Handler(0).m_ADState, ADState::Loaded);
    ASSERT_TRUE(Request(ADGroup::Reward0));
    Step();
    ASSERT_TRUE(sdk().FailDisplay("a", "renderer lost"));
    Step();
    // Here the failure report delivers the result; no close takes place.
    EXPECT_EQ(results, (std::vector<Result>{kNothing}));
    EXPECT_EQ(Handler(0).m_ADState, ADState::Failed);
    EXPECT_TRUE(test.log.Contains("ADDisplayFailed:a/////renderer lost"));

    // Loaded expects a pending load, so this also proves that the display failure started a
    // reload.
    Loaded("a");
    EXPECT_EQ(Handler(0).m_ADState, ADState::Loaded);
    ASSERT_TRUE(Request(ADGroup::Reward0));
    Watch(true, false);
    EXPECT_EQ(results, (std::vector<Result>{kNothing, {true, true, false}}));
}

// Kept: a load failure marks the handler Failed until a later load; a second close report calls the stored
// callback again with nothing.
TEST_F(AdRequestMendTest, AFailedLoadKeepsTheHandlerOutUntilALaterLoad) {
    Start({kA});
    ASSERT_TRUE(sdk().FailLoad("a", "no fill"));
    Step();
    EXPECT_EQ(Handler(0).m_ADState, ADState::Failed);
    EXPECT_TRUE(test.log.Contains("ADLoadFailed:a/////no fill"));
    // The first retry is due after 2 seconds. This wait is 10 frames of 0.25 s, or 2.5 s, after
    // which the unit is loading again and Loaded can answer it.
    Wait(2.5);
    Loaded("a");
    EXPECT_EQ(Handler(0).m_ADState, ADState::Loaded);
    EXPECT_TRUE(Request(ADGroup::Reward0));
}

} // namespace
