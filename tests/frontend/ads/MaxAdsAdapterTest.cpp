#include "engine/Time.h"
#include "frontend/ads/AdvertFixture.h"
#include "frontend/ads/MaxBannerHandler.h"
#include "frontend/ads/MaxRewardVideoHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::BannerPosition;
using Result = AdvertFixture::Result;
using Unit = AdvertFixture::Unit;

using MaxAdsAdapterTest = AdvertFixture;

// The states a rewarded handler goes through as the SDK reports on its unit.
TEST_F(MaxAdsAdapterTest, ARewardedHandlerFollowsItsUnit) {
    Start({{"a"}});
    ADHandler& handler = Handler(0);
    EXPECT_EQ(handler.m_ADState, ADState::NONE);
    EXPECT_FALSE(handler.isADReady());
    Loaded("a");
    EXPECT_EQ(handler.m_ADState, ADState::Loaded);
    EXPECT_TRUE(handler.isADReady());

    ASSERT_TRUE(Request(ADGroup::Reward0));
    // The request itself sets Showing, before the SDK's report arrives with the next frame.
    EXPECT_EQ(handler.m_ADState, ADState::Showing);
    Step();
    EXPECT_EQ(handler.m_ADState, ADState::Showing) << "shown";
    ASSERT_TRUE(sdk().Click("a"));
    Step();
    EXPECT_EQ(handler.m_ADState, ADState::Click);
    ASSERT_TRUE(sdk().Reward("a"));
    Step();
    EXPECT_EQ(handler.m_ADState, ADState::Click) << "a reward leaves the state";
    EXPECT_TRUE(test.log.Contains("ADReward:a/////[AdInfo adUnitIdentifier: a"));
    ASSERT_TRUE(sdk().Close("a"));
    Step();
    EXPECT_EQ(handler.m_ADState, ADState::Close);
    EXPECT_TRUE(test.log.Contains("AdClosed:a"));

    // Closed: the unit is loading again.
    EXPECT_TRUE(sdk().FailLoad("a", "timeout"));
    Step();
    EXPECT_EQ(handler.m_ADState, ADState::Failed);
    EXPECT_FALSE(handler.ShowAD()) << "a failed handler refuses";
    EXPECT_FALSE(handler.HideAD());
    EXPECT_FALSE(handler.RefreshAD());
    EXPECT_FALSE(handler.DestoryAD());
}

TEST_F(MaxAdsAdapterTest, AnInterstitialHandlerReloadsAfterItsCloseAndKeepsItsUnitWhenDestroyed) {
    // The second unit has no id: its handler still hears the interstitial reports but has nothing
    // to show or destroy.
    Start({{"i", ADType::Interstitial, ADGroup::Interstitial0},
           {"", ADType::Interstitial, ADGroup::Interstitial0}});
    Loaded("i");
    ADHandler& handler = Handler(0);
    ASSERT_TRUE(Request(ADGroup::Interstitial0));
    Step();
    EXPECT_EQ(handler.m_ADState, ADState::Showing);
    EXPECT_TRUE(handler.HideAD()) << "hiding an interstitial only answers yes";
    EXPECT_EQ(sdk().showingUnit(), "i");
    ASSERT_TRUE(sdk().Close("i"));
    Step();
    // Both interstitial handlers hear the close; neither reports the advert shown.
    EXPECT_EQ(results, (std::vector<Result>(2, {false, false, false})));
    EXPECT_TRUE(sdk().CompleteLoad("i")) << "reloaded after the close";

    EXPECT_TRUE(handler.DestoryAD());
    EXPECT_EQ(handler.m_ADState, ADState::Destory);
    EXPECT_FALSE(Handler(1).DestoryAD()) << "no unit id";
    EXPECT_FALSE(Handler(1).DoShowAD());
}

struct AnchorCase {
    ADPosition position;
    // Empty when no banner is expected to exist for the position.
    std::optional<BannerPosition> anchor;
};

TEST_F(MaxAdsAdapterTest, BannersAreCreatedHiddenAtTheAnchorOfTheirPosition) {
    const std::vector<AnchorCase> cases = {
        {ADPosition::Top, BannerPosition::TopCenter},
        {ADPosition::CustomDefine, BannerPosition::TopCenter},
        {ADPosition::Bottom, BannerPosition::BottomCenter},
        {ADPosition::Center, BannerPosition::BottomCenter},
        {ADPosition::TopLeft, BannerPosition::TopLeft},
        {ADPosition::TopRight, BannerPosition::TopRight},
        {ADPosition::BottomLeft, BannerPosition::BottomLeft},
        {ADPosition::BottomRight, BannerPosition::BottomRight},
        {static_cast<ADPosition>(50), std::nullopt},
    };
    std::vector<Unit> units;
    // Unit, handler and case share an index, so the checks below can go by `i` alone.
    for (std::size_t i = 0; i < cases.size(); ++i)
        units.push_back({"banner-" + std::to_string(i), ADType::Banner, ADGroup::Banner0, cases[i].position});
    Start(units);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(units[i].id);
        EXPECT_EQ(sdk().bannerPosition(units[i].id), cases[i].anchor);
        EXPECT_FALSE(sdk().IsBannerVisible(units[i].id));
        // Readiness does not depend on the anchor: the handler of the last case, which has no
        // banner, answers true as well.
        EXPECT_TRUE(Handler(i).isADReady());
    }
}

TEST_F(MaxAdsAdapterTest, ABannerShowsHidesIsCreatedAgainAndDestroyedOnRequest) {
    Start({{"banner", ADType::Banner, ADGroup::Banner0, ADPosition::Bottom}});
    ADHandler& handler = Handler(0);
    EXPECT_FALSE(handler.HideAD()) << "nothing to hide before it shows";
    EXPECT_FALSE(handler.RefreshAD());
    // No Loaded call is needed first, since a banner handler is ready from the start.
    ASSERT_TRUE(Request(ADGroup::Banner0));
    EXPECT_TRUE(sdk().IsBannerVisible("banner"));
    EXPECT_EQ(handler.m_ADState, ADState::Showing);
    EXPECT_TRUE(handler.RefreshAD());
    EXPECT_EQ(handler.m_ADState, ADState::Loading);
    EXPECT_FALSE(sdk().IsBannerVisible("banner")) << "created again, hidden";
    // The refresh left the state at Loading, and a handler that is not showing refuses to hide.
    // Setting the state by hand opens the way to the hide without another request.
    handler.m_ADState = ADState::Showing;
    // Goes through the group's interface instead of the handler, to check that the interface
    // passes the hide on.
    ads->GetInterface(ADGroup::Banner0)->HideAD();
    EXPECT_EQ(handler.m_ADState, ADState::Hide);
    EXPECT_TRUE(handler.DestoryAD());
    EXPECT_EQ(handler.m_ADState, ADState::Destory);
    // No position means that the SDK no longer has the banner, so destroying it did more than
    // change the state.
    EXPECT_EQ(sdk().bannerPosition("banner"), std::nullopt);
}

// A banner never closes, so it does not hold back the next request.
TEST_F(MaxAdsAdapterTest, AShownBannerDoesNotHoldBackTheNextRequest) {
    Start({{"banner", ADType::Banner, ADGroup::Banner0}, {"a"}});
    Loaded("a");
    ASSERT_TRUE(Request(ADGroup::Banner0));
    EXPECT_TRUE(Request(ADGroup::Reward0));
}

// After each load failure the unit is loaded again after 2, 4, 8, 16, 32 and then 64 seconds of scaled time;
// a successful load starts the count again.
TEST_F(MaxAdsAdapterTest, LoadFailuresBackOffOnScaledTimeUntilALoadSucceeds) {
    Start({{"a"}});
    // The concrete type is needed for retryAttempt, which is read below.
    auto* handler = dynamic_cast<MaxRewardVideoHandler*>(&Handler(0));
    ASSERT_NE(handler, nullptr);
    // Brackets the reload time by half a second on both sides. For 2 seconds it waits 1.5 s (6
    // frames of 0.25 s), finds no load pending, then waits 1 s more, so that the next call finds
    // the unit loading.
    const auto failThenWait = [&](int seconds) {
        ASSERT_TRUE(sdk().FailLoad("a", "no fill"))
            << "the unit was not loading before a " << seconds << " s wait";
        Step();
        Wait(seconds - 0.5);
        EXPECT_FALSE(sdk().FailLoad("a", "early")) << "reloaded before " << seconds << " s";
        Wait(1);
    };
    // The second 64 shows that the delay has stopped doubling.
    for (int seconds : {2, 4, 8, 16, 32, 64, 64})
        failThenWait(seconds);
    // The counter goes on past the longest delay: seven failures give 7, although the delay
    // stopped growing at the sixth.
    EXPECT_EQ(handler->retryAttempt, 7);

    // Paused play holds the reload back.
    ASSERT_TRUE(sdk().FailLoad("a", "no fill"));
    Step();
    Engine::Time::setTimeScale(0.0f);
    // 100 seconds is longer than the 64 that are due, so an unscaled timer would have reloaded by
    // now.
    Wait(100);
    EXPECT_FALSE(sdk().FailLoad("a", "paused"));
    Engine::Time::setTimeScale(1.0f);
    // With the scale back at 1 the full 64 seconds are still to run, and 65 covers them.
    Wait(65);

    Loaded("a");
    EXPECT_EQ(handler->retryAttempt, 0);
    ASSERT_TRUE(Request(ADGroup::Reward0));
    Watch(true, false);
    // The close started a load. Its failure waits 2 seconds again, which shows that the successful
    // load reset the delay and not just the counter.
    failThenWait(2);
    EXPECT_TRUE(sdk().CompleteLoad("a"));
}

// With two rewarded units each handler hears the notifications of both.
TEST_F(MaxAdsAdapterTest, TwoRewardedUnitsHearEachOthersNotifications) {
    Start({{"a"}, {"b"}});
    ASSERT_TRUE(sdk().FailLoad("a", "no fill"));
    Step();
    EXPECT_EQ(States(), (std::vector<ADState>{ADState::Failed, ADState::Failed}));
    // One failure of "a" counts as an attempt on both handlers, so the retry delay of "b" grows
    // with it.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(dynamic_cast<MaxRewardVideoHandler&>(Handler(i)).retryAttempt, 1);
    Wait(2.5);
    EXPECT_TRUE(sdk().FailLoad("a", "again")) << "reloaded";
    Step();
    Loaded("b");
    EXPECT_EQ(States(), (std::vector<ADState>{ADState::Loaded, ADState::Loaded})) << "any load lifts both";

    ASSERT_TRUE(Request(ADGroup::Reward0));
    // Both handlers are in state Loaded, but just "b" has an advert to show, so the choice rests
    // on the unit's readiness and not on the state.
    EXPECT_EQ(sdk().showingUnit(), "b");
    Watch(true, false);
    EXPECT_EQ(results, (std::vector<Result>{{true, true, false}, {false, false, false}}))
        << "one reward; the close reaches the callback twice";
    EXPECT_EQ(States(), (std::vector<ADState>{ADState::Close, ADState::Close}));
}

} // namespace
