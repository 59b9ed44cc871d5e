// The real program with the shipped SDK settings and the ad-mediation stand-in in its timed mode: a rewarded
// advert asked for before its unit has loaded, and again once it has, watched until its close control shows
// and closed by a tap.
#include "ProgramFixture.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AppAnalytics.h"
#include "frontend/ads/ADComponent.h"
#include "frontend/ads/AdDisPlayer.h"
#include "frontend/ads/SDKConfig.h"
#include "services/ui/FloatMessagePanel.h"
#include "services/ui/UIMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Result = std::tuple<bool, bool, bool>;

// Launches the program with the SDK settings and asks for adverts through Request, which records
// each callback as shown, rewarded, clicked.
class AdvertPlayTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // A skip in the base SetUp only returns from it, so without this check a skipped test
        // would still launch.
        if (!IsSkipped()) Launch(true);
    }

    // Returns whether an advert started. The callback keeps a reference to results and runs at the
    // close of a shown advert, so the vector must live until then.
    bool Request(std::vector<Result>& results) {
        return AdDisPlayer::ShowAD(
            ADGroup::Reward0,
            [&results](bool shown, bool rewarded, bool clicked) {
                results.emplace_back(shown, rewarded, clicked);
            },
            true);
    }
};

TEST_F(AdvertPlayTest, ARewardedAdvertIsClosedByATapOnceItsUnitHasLoaded) {
    ASSERT_TRUE(app->StepUntil([&] {
        (*app)->WaitForWorkers();
        return ADComponent::S != nullptr;
    }));
    const SDKConfig* config = SDKConfig::S();
    ASSERT_NE(config, nullptr);
    ASSERT_FALSE(config->adsConfig.maxAdsConfig.adParamsList.empty());
    const std::string unit = config->adsConfig.maxAdsConfig.adParamsList.front().adUnitId();
    Engine::AdMediation& sdk = Engine::AdMediation::Current();
    // The first half needs the unit still loading: a unit ready by now would let the early request
    // succeed.
    ASSERT_FALSE(sdk.IsRewardedAdReady(unit));

    std::vector<Result> early;
    // A refused request calls back before it returns, so one result of three false values is
    // already there.
    EXPECT_FALSE(Request(early));
    EXPECT_EQ(early, (std::vector<Result>{{false, false, false}}));
    auto* floating = dynamic_cast<Vantrel::FloatMessagePanel*>(
        Vantrel::UIMgr::S().GetPanelLoaded(Vantrel::UIID::FloatMessagePanel));
    ASSERT_NE(floating, nullptr);
    ASSERT_NE(floating->msgText(), nullptr);
    EXPECT_EQ(floating->msgText()->text(), "AD no prepare.");

    ASSERT_TRUE(app->StepUntil([&] { return sdk.IsRewardedAdReady(unit); }, 600)) << "the unit never loaded";
    std::vector<Result> results;
    ASSERT_TRUE(Request(results));
    ASSERT_NE(sdk.overlay(), nullptr);
    EXPECT_TRUE(sdk.overlay()->activeInHierarchy());
    ASSERT_TRUE(player->WaitUntil([&] { return player->FindWidget("AdOverlay/Close") != nullptr; }, 600))
        << "no close control";
    // The advert can be closed by now but is not: neither being shown nor reaching the close
    // control reports a reward yet.
    EXPECT_TRUE(results.empty()) << "the result waits for the close";

    EXPECT_TRUE(player->TapWidget("AdOverlay/Close"));
    player->Wait(30);
    // Shown and rewarded; the tap on the close control does not count as a click on the advert.
    EXPECT_EQ(results, (std::vector<Result>{{true, true, false}}));
    EXPECT_EQ(sdk.overlay(), nullptr);
    const std::vector<std::string> events = AnalyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "ad_impression"), events.end());
}

} // namespace
