/*
 * Checks how adverts behave when none can be shown, and how their settings are read. Each test
 * builds its own FrontendTestApp, writes the settings JSON if it needs one, and only then creates
 * or reads what depends on it; the adapter test alone needs no app. The settings tests go from the
 * JSON text through a scene's ADComponent to the adapters it keeps, or straight through
 * SDKConfig::S(). ADComponent::S and the cached settings are shared state, so the scene is
 * disposed at the end and a new app stands for a new run.
 */
#include "core/entity/Scene.h"
#include "frontend/FrontendTestApp.h"
#include "frontend/ads/ADComponent.h"
#include "frontend/ads/AdDisPlayer.h"
#include "frontend/ads/SDKConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace Vantrel;

namespace {

// An advert adapter whose start answers as told.
class StartingAdapter : public BaseADAdapter {
public:
    // Shared by all instances and kept between tests, so a test sets it before it starts an
    // adapter.
    static inline bool starts = true;
    bool AdapterInit(const SDKAdapterConfig&) override { return starts; }
};

// MaxAdsAdapter is not listed here. The AdapterMissingWithDebug case below relies on the registry
// not knowing that class.
void RegisterTestTypes(TypeList& list) {
    list.Add<ADComponent>();
    list.Add<ADAwakeSystem>();
    list.Add<ADDestroySystem>();
}

TEST(AdDisPlayerTest, WithNoAdvertTheCallbackComesAtOnceWithNothingShown) {
    struct Case {
        const char* name;
        bool withCallback;
        bool reminder;
    };
    for (const Case& c : {Case{"Reminded", true, true}, Case{"Silent", true, false},
                          Case{"NoCallbackNoReminder", false, false}}) {
        SCOPED_TRACE(c.name);
        FrontendTestApp test(RegisterTestTypes);
        std::vector<std::tuple<bool, bool, bool>> results;
        // Stays empty in the third case, so ShowAD must also cope with having nobody to call.
        ADShowResultDelegate callback;
        if (c.withCallback)
            callback = [&](bool shown, bool rewarded, bool clicked) {
                results.emplace_back(shown, rewarded, clicked);
            };

        // No scene or ADComponent has been created, so there is no advert to show.
        EXPECT_FALSE(AdDisPlayer::ShowAD(ADGroup::Reward0, callback, c.reminder));

        if (c.withCallback) {
            // Comparing the whole list proves exactly one call, made before ShowAD returned since
            // no frame is stepped, with shown, rewarded and clicked all false.
            EXPECT_EQ(results, (std::vector<std::tuple<bool, bool, bool>>{{false, false, false}}));
        }
        // The reminder is a floating message; the panel manager is asked for it only when wanted.
        EXPECT_EQ(test.log.Contains("FloatMessagePanel"), c.reminder);
    }
}

// A null json means that no settings asset is written, and a null logged means that the log is not
// checked. The adapters are the expected keys in the dictionary's own order.
struct AdSettingsCase {
    const char* name;
    const char* json;
    std::vector<std::string> adapters;
    const char* logged;
};

class ADComponentTest : public ::testing::TestWithParam<AdSettingsCase> {};

TEST_P(ADComponentTest, KeepsTheAdvertAdapterOnlyWhenAdvertsAreOnAndItStarts) {
    FrontendTestApp test(RegisterTestTypes);
    // Written before the component is added, because the settings are read while it starts.
    if (GetParam().json) test.WriteSDKConfig(GetParam().json);
    std::shared_ptr<Scene> scene = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0,
                                                 SceneType::Process, "Process", nullptr);
    ADComponent* ads = scene->AddComponent<ADComponent>();

    EXPECT_EQ(ADComponent::S, ads);
    std::vector<std::string> adapters;
    for (const auto& [name, adapter] : ads->adAdapterDict)
        adapters.push_back(name);
    EXPECT_EQ(adapters, GetParam().adapters);
    if (GetParam().logged) {
        EXPECT_TRUE(test.log.Contains(GetParam().logged));
    }
    // Disposing the scene must clear the static pointer, or the next case would begin with one to
    // a component that is gone.
    scene->Dispose();
    EXPECT_EQ(ADComponent::S, nullptr);
}

// AdapterOff leaves out the outer isEnable, which then counts as on, so the adapter's own switch
// is what keeps it out. The lambda names the cases, and GoogleTest needs those names unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Settings, ADComponentTest,
    ::testing::Values(
        AdSettingsCase{"AdvertsOff",
                       R"({"adsConfig":{"isEnable":false,"maxAdsConfig":{"isDebugMode":true}}})",
                       {},
                       nullptr},
        AdSettingsCase{"AdapterOff",
                       R"({"adsConfig":{"maxAdsConfig":{"isEnable":false,"isDebugMode":true}}})",
                       {},
                       nullptr},
        AdSettingsCase{"AdapterMissingWithDebug",
                       R"({"adsConfig":{"maxAdsConfig":{"isDebugMode":true}}})",
                       {},
                       "No Support ADAdapter:MaxAdsAdapter"},
        AdSettingsCase{"NoSettingsAsset", nullptr, {}, "SDKConfig not found"}),
    [](const ::testing::TestParamInfo<AdSettingsCase>& info) { return std::string(info.param.name); });

TEST(BaseADAdapterTest, StartingStoresTheSettingsAndAnswersWithTheAdaptersStart) {
    MaxAdsConfig config;
    config.Priority = 7;
    for (bool starts : {true, false}) {
        StartingAdapter::starts = starts;
        StartingAdapter adapter;
        EXPECT_EQ(adapter.GetPriorityScore(), 0);
        EXPECT_EQ(adapter.InitWithConfig(config), starts);
        // The priority is stored even when the adapter fails to start, so a score of 7 does not
        // mean that it is running.
        EXPECT_EQ(adapter.GetPriorityScore(), 7);
    }
}

TEST(SDKConfigTest, ReadsTheAssetOncePerRunAndMissingOrBrokenReadsAsAbsent) {
    {
        FrontendTestApp test(RegisterTestTypes);
        test.WriteSDKConfig(
            R"({"signatures":3,"adsConfig":{"isEnable":false,"maxAdsConfig":{"Priority":4}},
                "dataAnalysisConfig":{"adjustAdapterConfig":{"isDebugMode":true},"unknown":1}})");
        const SDKConfig* config = SDKConfig::S();
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->signatures, 3);
        EXPECT_FALSE(config->adsConfig.isEnable);
        EXPECT_EQ(config->adsConfig.maxAdsConfig.Priority, 4);
        // Left out of the JSON above, so this is the default: an adapter is on unless switched
        // off. Debug mode is the reverse, as the firebaseDataConfig check shows. The key "unknown"
        // is passed over without failing the read.
        EXPECT_TRUE(config->adsConfig.maxAdsConfig.isEnable);
        EXPECT_TRUE(config->dataAnalysisConfig.adjustAdapterConfig.isDebugMode);
        EXPECT_FALSE(config->dataAnalysisConfig.firebaseDataConfig.isDebugMode);
        test.WriteSDKConfig(R"({"signatures":9})");
        // The same pointer comes back although the asset now says 9, so a change to the file has
        // no effect within a run.
        EXPECT_EQ(SDKConfig::S(), config);
    }
    {
        FrontendTestApp test(RegisterTestTypes);
        test.WriteSDKConfig(R"({"adsConfig":{"isEnable":"yes"}})");
        // One value of the wrong type, a text where a bool belongs, rejects the whole asset
        // instead of falling back to that field's default.
        EXPECT_EQ(SDKConfig::S(), nullptr);
        EXPECT_TRUE(test.log.Contains(Engine::ConsoleLevel::Error, "SDKConfig unreadable"));
    }
    {
        FrontendTestApp test(RegisterTestTypes);
        EXPECT_EQ(SDKConfig::S(), nullptr);
        EXPECT_TRUE(test.log.Contains(Engine::ConsoleLevel::Error, "SDKConfig not found"));
        // A later read tries again.
        test.WriteSDKConfig(R"({"signatures":1})");
        // A failed read is not remembered, unlike a successful one, so an asset that appears later
        // is picked up in the same run.
        ASSERT_NE(SDKConfig::S(), nullptr);
        EXPECT_EQ(SDKConfig::S()->signatures, 1);
    }
}

} // namespace
