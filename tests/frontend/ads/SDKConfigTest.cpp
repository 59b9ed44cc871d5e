/*
 * Checks how SDKConfig turns the JSON settings asset into records. SDKConfig::S() reads the asset
 * on first use and then returns the same object for the rest of the run, while a missing or
 * unreadable asset gives null and an error in the log. The blocks of the first test create a new
 * FrontendTestApp each, because a fresh run is what makes the asset be read again. The other tests
 * cover the default values and the reading of advert units.
 */
#include "frontend/ads/SDKConfig.h"
#include "frontend/FrontendTestApp.h"

#include <gtest/gtest.h>

namespace {

// Reading the settings needs no registered types, so these runs add none.
void RegisterNothing(Vantrel::TypeList&) {
}

TEST(SDKConfigTest, ReadsTheAssetOncePerRunAndMissingOrBrokenReadsAsAbsent) {
    {
        FrontendTestApp test(RegisterNothing);
        test.WriteSDKConfig(
            R"({"signatures":3,"adsConfig":{"isEnable":false,"maxAdsConfig":{"Priority":4}},
                "dataAnalysisConfig":{"adjustAdapterConfig":{"isDebugMode":true},"unknown":1}})");
        const SDKConfig* config = SDKConfig::S();
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->signatures, 3);
        EXPECT_FALSE(config->adsConfig.isEnable);
        EXPECT_EQ(config->adsConfig.maxAdsConfig.Priority, 4);
        // The adapter has its own switch, which keeps its default of true even though adsConfig is
        // switched off.
        EXPECT_TRUE(config->adsConfig.maxAdsConfig.isEnable);
        EXPECT_TRUE(config->dataAnalysisConfig.adjustAdapterConfig.isDebugMode);
        // The asset has no entry for this adapter, so the default holds; the unknown key beside
        // the known one does not stop the read.
        EXPECT_FALSE(config->dataAnalysisConfig.firebaseDataConfig.isDebugMode);
        test.WriteSDKConfig(R"({"signatures":9})");
        // The same pointer comes back although the asset has changed, so the second text was not
        // read.
        EXPECT_EQ(SDKConfig::S(), config);
    }
    {
        FrontendTestApp test(RegisterNothing);
        // A string where a bool belongs makes the whole read fail; no partly filled record is
        // returned.
        test.WriteSDKConfig(R"({"adsConfig":{"isEnable":"yes"}})");
        EXPECT_EQ(SDKConfig::S(), nullptr);
        EXPECT_TRUE(test.log.Contains(Engine::ConsoleLevel::Error, "SDKConfig unreadable"));
    }
    {
        FrontendTestApp test(RegisterNothing);
        EXPECT_EQ(SDKConfig::S(), nullptr);
        EXPECT_TRUE(test.log.Contains(Engine::ConsoleLevel::Error, "SDKConfig not found"));
        // A later read tries again.
        test.WriteSDKConfig(R"({"signatures":1})");
        ASSERT_NE(SDKConfig::S(), nullptr);
        EXPECT_EQ(SDKConfig::S()->signatures, 1);
    }
}

TEST(SDKConfigTest, NewRecordsHaveTheirDefaults) {
    const MaxAdsConfig max;
    EXPECT_EQ(max.adapterClassName(), "MaxAdsAdapter");
    EXPECT_TRUE(max.isEnable);
    EXPECT_FALSE(max.isDebugMode);
    EXPECT_EQ(max.Priority, 1);
    EXPECT_FLOAT_EQ(max.bannerRefreshDuration, 30.0f);
    // These fields are optionals, and a new record leaves them unset, which is different from
    // holding an empty text.
    EXPECT_FALSE(max.anyAdUnit || max.SDKKey || max.UserId);
    EXPECT_TRUE(max.adParamsList.empty());

    const ADParams unit;
    EXPECT_FALSE(unit.name || unit.adUnitId_Android || unit.adUnitId_ios || unit.extraParams);
    // An unset id reads as an empty string, so callers need not check the optional.
    EXPECT_EQ(unit.adUnitId(), "");
    EXPECT_EQ(unit.adType, ADType::Banner);
    EXPECT_EQ(unit.adPosition, ADPosition::Top);
    EXPECT_EQ(unit.adInterfaceGroup, ADGroup::Banner0);

    const DataAnalysisConfig analysis;
    EXPECT_EQ(analysis.firebaseDataConfig.adapterClassName(), "FirebaseAnalysisAdapter");
    EXPECT_EQ(analysis.facebookConfig.adapterClassName(), "FacebookAnalysisAdapter");
    EXPECT_EQ(analysis.adjustAdapterConfig.adapterClassName(), "AdjustAnalysisAdapter");
    EXPECT_EQ(SDKAdapterConfig().adapterClassName(), "");
}

TEST(SDKConfigTest, AdvertUnitsAreReadInOrderWithTheirKindsAsNumbers) {
    FrontendTestApp test(RegisterNothing);
    // The kinds are stored as numbers: adType 2 reads as Reward, adPosition 1 as Bottom and 100 as
    // CustomDefine, adInterfaceGroup 2 as Reward0.
    test.WriteSDKConfig(R"({"adsConfig":{"maxAdsConfig":{"SDKKey":"key","UserId":"user",
        "bannerRefreshDuration":12.5,"adParamsList":[
            {"name":"Reward","adUnitId_Android":"r-1","adType":2,"adPosition":1,"adInterfaceGroup":2,
             "extraParams":["a","b"]},
            {"adUnitId_ios":"b-1","adType":0,"adPosition":100}]}}})");
    const SDKConfig* config = SDKConfig::S();
    ASSERT_NE(config, nullptr);
    const MaxAdsConfig& max = config->adsConfig.maxAdsConfig;
    EXPECT_EQ(max.SDKKey.value_or(""), "key");
    EXPECT_EQ(max.UserId.value_or(""), "user");
    EXPECT_FLOAT_EQ(max.bannerRefreshDuration, 12.5f);
    ASSERT_EQ(max.adParamsList.size(), 2u);
    const ADParams& reward = max.adParamsList[0];
    EXPECT_EQ(reward.name.value_or(""), "Reward");
    EXPECT_EQ(reward.adUnitId(), "r-1");
    EXPECT_EQ(reward.adType, ADType::Reward);
    EXPECT_EQ(reward.adPosition, ADPosition::Bottom);
    EXPECT_EQ(reward.adInterfaceGroup, ADGroup::Reward0);
    EXPECT_EQ(reward.extraParams, (std::vector<std::string>{"a", "b"}));
    const ADParams& banner = max.adParamsList[1];
    EXPECT_EQ(banner.adUnitId(), "") << "the unit id given to the provider is the Android one";
    EXPECT_EQ(banner.adPosition, ADPosition::CustomDefine);
    // The second unit names no group, so it keeps the default.
    EXPECT_EQ(banner.adInterfaceGroup, ADGroup::Banner0);
}

} // namespace
