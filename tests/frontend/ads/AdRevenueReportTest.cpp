/*
 * Checks the analytics events that follow paid impressions. The tests show and close a rewarded
 * advert with a chosen revenue and then read the events file back. An ad_impression event goes out
 * for each impression, while the revenue is also summed in the player's save and sent as
 * Total_Ads_Revenue_001 once the sum reaches a cent, which sets the kept sum back to zero. The
 * save is reached through the static PlayerData::S, so a test that replaces the save must repoint
 * it.
 */
#include "frontend/ads/AdRevenueReport.h"
#include "core/utility/Json.h"
#include "engine/sdk/AppAnalytics.h"
#include "frontend/ads/AdvertFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

// The lines of the app-analytics events file with the given event name.
std::vector<nlohmann::ordered_json> Events(const std::string& name) {
    std::vector<nlohmann::ordered_json> events;
    std::ifstream in(Engine::AppAnalytics::Current().eventsFile());
    for (std::string line; std::getline(in, line);) {
        // The file holds one JSON object per line. ordered_json keeps the keys as they were
        // written, which the check of the parameter order relies on; a malformed line throws and
        // fails the test.
        nlohmann::ordered_json event = nlohmann::ordered_json::parse(line);
        if (event["name"] == name) events.push_back(event);
    }
    return events;
}

class AdRevenueTest : public AdvertFixture {
public:
    void SetUp() override {
        Start({{"a"}});
        Loaded("a");
    }
    // One paid impression of the rewarded unit, watched to its end.
    void Impression(double revenue) {
        // Set before the request, so the amount is in place whenever the impression is reported.
        sdk().settings().revenuePerImpression = revenue;
        // A failed assertion leaves just this helper; the calling test carries on.
        ASSERT_TRUE(Request(ADGroup::Reward0));
        Watch(true, false);
        // The close started a reload. Answering it here leaves the unit ready, so that calls can
        // follow one another.
        Loaded("a");
    }
};

TEST_F(AdRevenueTest, AnImpressionGoesStraightToTheAnalyticsServiceWithItsSixParameters) {
    Impression(0.004);
    const std::vector<nlohmann::ordered_json> impressions = Events("ad_impression");
    ASSERT_EQ(impressions.size(), 1u);
    const nlohmann::json expected = nlohmann::json::parse(R"({"ad_platform":"AppLovin","ad_source":"StandIn",
        "ad_unit_name":"a","ad_format":"REWARDED","value":0.004,"currency":"USD"})");
    std::vector<std::string> order;
    // The keys are collected separately because a plain nlohmann::json sorts them, so the
    // comparison with `expected` cannot notice a changed order.
    for (const auto& [key, value] : impressions[0]["params"].items())
        order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                               "value", "currency"}));
    EXPECT_EQ(nlohmann::json(impressions[0]["params"]), expected);
}

struct RevenueCase {
    const char* name;
    float saved; // kept from an earlier run
    std::vector<double> impressions;
    std::vector<double> totals; // the values of the Total_Ads_Revenue_001 events
    float kept;
};

class AdRevenueSumTest : public AdRevenueTest, public ::testing::WithParamInterface<RevenueCase> {};

TEST_P(AdRevenueSumTest, EachCentOfRevenueIsReportedOnceAndTheRestIsKept) {
    const RevenueCase& c = GetParam();
    // The value comes from the save as an earlier run wrote it.
    player->SetTaichiTroasValue(c.saved);
    // Writing the save out and reading it into a new object shows that the sum survives
    // serialization.
    const std::string saved = Vantrel::ToJson(*player);
    player = std::make_unique<PlayerData>();
    Vantrel::FromJson(*player, saved);
    // The assignment above freed the save that S pointed to, so S must be moved before the next
    // impression uses it.
    PlayerData::S = player.get();

    for (double revenue : c.impressions)
        Impression(revenue);

    // With 0.004 and then 0.007, the first amount is below 0.01 and is kept; the second brings the
    // sum to 0.011, which goes out as one event and leaves 0.
    const std::vector<nlohmann::ordered_json> totals = Events("Total_Ads_Revenue_001");
    ASSERT_EQ(totals.size(), c.totals.size());
    for (std::size_t i = 0; i < totals.size(); ++i) {
        // The sum is kept in single precision, so the reported value is compared with a tolerance.
        EXPECT_NEAR(totals[i]["params"]["value"].get<double>(), c.totals[i], 1e-6);
        EXPECT_EQ(totals[i]["params"]["currency"], "USD");
    }
    EXPECT_EQ(Events("ad_impression").size(), c.impressions.size());
    EXPECT_FLOAT_EQ(player->TaichiTroasValue, c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Revenue, AdRevenueSumTest,
    ::testing::Values(RevenueCase{"BelowACentIsKept", 0, {0.004}, {}, 0.004f},
                      RevenueCase{"ReachingACentReportsTheSum", 0, {0.004, 0.007}, {0.011}, 0},
                      RevenueCase{"ACentAtOnce", 0, {0.02}, {0.02}, 0},
                      RevenueCase{"TheSavedValueCountsAfterARestart", 0.004f, {0.007}, {0.011}, 0},
                      // Kept: the single-precision sum of 0.004 and 0.006 lies just below a cent.
                      RevenueCase{"JustBelowACentInSinglePrecision",
                                  0,
                                  {0.004, 0.006},
                                  {},
                                  static_cast<float>(0.006 + static_cast<double>(0.004f))}),
    [](const ::testing::TestParamInfo<RevenueCase>& info) { return std::string(info.param.name); });

TEST_F(AdRevenueTest, WithoutASaveTheImpressionIsStillReported) {
    PlayerData::S = nullptr;
    // 0.02 is more than a cent by itself, so a total is due even without a kept sum.
    Impression(0.02);
    EXPECT_EQ(Events("ad_impression").size(), 1u);
    EXPECT_EQ(Events("Total_Ads_Revenue_001").size(), 1u);
    EXPECT_TRUE(test.log.Contains("No save to keep the advert revenue in"));
}

} // namespace
