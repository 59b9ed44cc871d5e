/*
 * Drives rewarded adverts and banners through their whole life and checks both the state that can
 * be queried and the order of the notifications. A rewarded unit is loaded, shown, rewarded and
 * closed, and a call out of that order is refused or reported as a failure. Most tests use manual
 * mode, where the test itself ends the load, gives the reward and closes the advert. One switches
 * to timed mode and lets stepped frames and a click do the same.
 */
#include "engine/sdk/AdMediation.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Everything the rewarded notifications said, in order.
struct Heard {
    // One list for all kinds of notification, so comparing it checks their order as well as their
    // number.
    std::vector<std::string> notes;
    double revenue = 0.0;

    // The handlers capture this object's address, so it must not be copied or moved once it is
    // listening.
    void Listen(AdNotifications& n) {
        n.Loaded.Add([this](const std::string& unit, const AdInfo&) { notes.push_back("loaded " + unit); });
        // Notes the reason, not the unit as the others do, so a test can tell one load failure
        // from another.
        n.LoadFailed.Add(
            [this](const std::string& unit, const std::string& e) { notes.push_back("load failed " + e); });
        n.Displayed.Add([this](const std::string& unit, const AdInfo&) { notes.push_back("shown " + unit); });
        n.Clicked.Add([this](const std::string& unit, const AdInfo&) { notes.push_back("clicked " + unit); });
        n.RewardReceived.Add([this](const std::string& unit, const AdReward&, const AdInfo&) {
            notes.push_back("rewarded " + unit);
        });
        n.Hidden.Add([this](const std::string& unit, const AdInfo&) { notes.push_back("closed " + unit); });
        n.DisplayFailed.Add([this](const std::string& unit, const std::string& e, const AdInfo&) {
            notes.push_back("display failed " + unit);
        });
        // Revenue is only added up, which keeps it out of the order that the tests compare.
        n.RevenuePaid.Add([this](const std::string&, const AdInfo& info) { revenue += info.revenue; });
    }
};

// The app is declared before the mediation reference, so it is already running when Current is
// called.
class AdMediationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ads.settings().manual = true;
        heard.Listen(ads.rewarded());
    }

    TestSupport::HeadlessApp app;
    AdMediation& ads = AdMediation::Current();
    Heard heard;
};

TEST_F(AdMediationTest, ManualModeProducesShownRewardedAndClosed) {
    ads.LoadRewardedAd("reward-unit");
    // A long wait in frames, to show that time alone does not finish a load in manual mode.
    app.Step(120);
    EXPECT_FALSE(ads.IsRewardedAdReady("reward-unit")) << "manual loads wait for the test";
    ASSERT_TRUE(ads.CompleteLoad("reward-unit"));
    app.Step();
    EXPECT_TRUE(ads.IsRewardedAdReady("reward-unit"));

    ads.ShowRewardedAd("reward-unit");
    ASSERT_TRUE(ads.overlay());
    EXPECT_TRUE(ads.overlay()->activeInHierarchy());
    EXPECT_TRUE(ads.overlay()->GetComponent<Canvas>());
    EXPECT_EQ(ads.showingUnit(), "reward-unit");
    // Showing uses up the loaded advert at once, so the unit needs another load before it can be
    // shown again.
    EXPECT_FALSE(ads.IsRewardedAdReady("reward-unit"));
    app.Step();
    EXPECT_TRUE(ads.Reward("reward-unit"));
    EXPECT_FALSE(ads.Reward("reward-unit")) << "one reward per showing";
    app.Step();
    EXPECT_TRUE(ads.Close("reward-unit"));
    app.Step();
    EXPECT_EQ(heard.notes, (std::vector<std::string>{"loaded reward-unit", "shown reward-unit",
                                                     "rewarded reward-unit", "closed reward-unit"}));
    EXPECT_GT(heard.revenue, 0.0);
    EXPECT_FALSE(ads.overlay());
    EXPECT_TRUE(ads.showingUnit().empty());
}

TEST_F(AdMediationTest, RequestsOutOfTurnAreRefusedOrReportedAsFailures) {
    ads.ShowRewardedAd("never-loaded");
    ads.LoadRewardedAd("");
    ads.LoadRewardedAd("a");
    // The unit is still loading and not on screen, so there is nothing to close or reward; both
    // calls return false and leave no note.
    EXPECT_FALSE(ads.Close("a"));
    EXPECT_FALSE(ads.Reward("a"));
    // Ends the load, which is why completing it afterwards is refused.
    EXPECT_TRUE(ads.FailLoad("a", "no fill"));
    EXPECT_FALSE(ads.CompleteLoad("a")) << "no load in progress";
    app.Step();
    EXPECT_EQ(heard.notes, (std::vector<std::string>{"display failed never-loaded",
                                                     "load failed no ad unit id", "load failed no fill"}));
    EXPECT_FALSE(ads.overlay());
}

TEST_F(AdMediationTest, OneAdvertAtATimeAndDisplayFailureEndsIt) {
    ads.LoadRewardedAd("a");
    ads.LoadRewardedAd("b");
    ads.CompleteLoad("a");
    ads.CompleteLoad("b");
    ads.ShowRewardedAd("a");
    // Refused because "a" is on screen. It is reported as a display failure of "b", whose loaded
    // advert is not used up.
    ads.ShowRewardedAd("b");
    EXPECT_EQ(ads.showingUnit(), "a");
    EXPECT_TRUE(ads.IsRewardedAdReady("b")) << "the refused one stays loaded";
    // A display failure ends the showing just as closing does, and the overlay goes with it.
    EXPECT_TRUE(ads.FailDisplay("a", "renderer lost"));
    app.Step();
    EXPECT_EQ(heard.notes, (std::vector<std::string>{"loaded a", "loaded b", "shown a", "display failed b",
                                                     "display failed a"}));
    EXPECT_FALSE(ads.overlay());
}

TEST_F(AdMediationTest, TimedAdvertRewardsThenOffersAClosePressedLikeAPlayer) {
    // Undoes the fixture's manual mode. With frames of 1/60 second, 29 frames are about 0.48
    // seconds and 31 about 0.52, either side of the 0.5 second load.
    ads.settings().manual = false;
    ads.settings().loadSeconds = 0.5f;
    ads.settings().advertSeconds = 1.0f;
    EventSystem::current();
    ads.LoadRewardedAd("unit");
    app.Step(29);
    EXPECT_FALSE(ads.IsRewardedAdReady("unit"));
    app.Step(2);
    ASSERT_TRUE(ads.IsRewardedAdReady("unit"));

    ads.ShowRewardedAd("unit");
    // The button exists from the start of the showing but is inactive, so it can be found now and
    // watched until it appears.
    GameObject* close = ads.overlay()->transform()->Find("Close")->gameObject();
    // About 0.97 seconds, just short of the advert time; the four frames further down take it to
    // about 1.03.
    app.Step(58);
    EXPECT_FALSE(close->activeSelf()) << "no way out before the advert time";
    EXPECT_EQ(heard.notes.back(), "shown unit");
    app.Step(4);
    ASSERT_TRUE(close->activeInHierarchy());
    EXPECT_EQ(heard.notes.back(), "rewarded unit");

    auto corners = close->rectTransform()->GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their mean is the middle of the button: (0, 0)
    // and (100, 40) would give (50, 20). The click needs screen coordinates, hence the conversion.
    Vec2 center = Canvas::WorldToScreen((corners[0] + corners[2]) * 0.5f);
    InputInjector::Click(center);
    app.Step(2);
    EXPECT_EQ(heard.notes.back(), "closed unit");
    EXPECT_FALSE(ads.overlay());
}

TEST_F(AdMediationTest, BannersExistHiddenUntilShown) {
    // A listener of its own, so banner revenue is not mixed with what the fixture hears from
    // rewarded adverts.
    Heard bannerHeard;
    bannerHeard.Listen(ads.banner());
    ads.CreateBanner("banner", BannerPosition::BottomCenter);
    ads.SetBannerBackgroundColor("banner", Color::white());
    EXPECT_FALSE(ads.IsBannerVisible("banner"));
    ads.ShowBanner("banner");
    EXPECT_TRUE(ads.IsBannerVisible("banner"));
    ads.HideBanner("banner");
    EXPECT_FALSE(ads.IsBannerVisible("banner"));
    ads.DestroyBanner("banner");
    app.Step();
    // Asking about a destroyed banner gives false and is not an error.
    EXPECT_FALSE(ads.IsBannerVisible("banner"));
    EXPECT_GT(bannerHeard.revenue, 0.0) << "an impression when shown";
}

} // namespace
