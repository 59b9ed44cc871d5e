/*
 * Tests the advert service from its settings to its teardown. The first half starts an ADComponent
 * under different settings and looks at which adapter it keeps. The second half uses
 * AdvertFixture, whose Start takes a list of advert units, to check how units become handlers, how
 * handlers join the interface of their group, and what reaches the SDK. Both halves share the
 * static ADComponent::S, which is expected to be null again once the scene is disposed.
 */
#include "frontend/ads/ADComponent.h"
#include "core/entity/Scene.h"
#include "frontend/FrontendTestApp.h"
#include "frontend/ads/AdvertFixture.h"
#include "frontend/ads/MaxAdsAdapter.h"
#include "frontend/ads/MaxBannerHandler.h"
#include "frontend/ads/MaxInterstitialHandler.h"
#include "frontend/ads/MaxRewardVideoHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Vantrel;

namespace {

// An advert adapter whose start answers as told.
class StartingAdapter : public BaseADAdapter {
public:
    // One value for all instances, so it is set before InitWithConfig is called.
    static inline bool starts = true;
    bool AdapterInit(const SDKAdapterConfig&) override { return starts; }
};

void RegisterService(TypeList& list) {
    list.Add<ADComponent>();
    list.Add<ADAwakeSystem>();
    list.Add<ADDestroySystem>();
}

// One row of the settings table: what is written and registered, then which adapters are kept and
// what is logged.
struct AdSettingsCase {
    const char* name;
    // Null means that no settings asset is written.
    const char* json;
    // What else the registry lists. It keeps every class listed earlier in the process, so a missing adapter
    // class cannot be staged here; a class that is no advert adapter can.
    std::function<void(TypeList&)> adapters;
    // The expected keys of the adapter dictionary, in its iteration order.
    std::vector<std::string> kept;
    const char* logged; // null: nothing about the adapter class is logged
};

class ADComponentSettingsTest : public ::testing::TestWithParam<AdSettingsCase> {};

TEST_P(ADComponentSettingsTest, KeepsTheAdvertAdapterOnlyWhenAdvertsAreOnAndItStarts) {
    const AdSettingsCase& c = GetParam();
    // The case's adapter class goes into the same list as the service, before the component starts
    // and looks it up by name.
    FrontendTestApp test([&](TypeList& list) {
        RegisterService(list);
        c.adapters(list);
    });
    if (c.json) test.WriteSDKConfig(c.json);
    std::shared_ptr<Scene> scene = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0,
                                                 SceneType::Process, "Process", nullptr);
    ADComponent* ads = scene->AddComponent<ADComponent>();

    EXPECT_EQ(ADComponent::S, ads);
    std::vector<std::string> kept;
    for (const auto& [name, adapter] : ads->adAdapterDict)
        kept.push_back(name);
    EXPECT_EQ(kept, c.kept);
    if (c.logged) {
        EXPECT_TRUE(test.log.Contains(Engine::ConsoleLevel::Info, c.logged));
    } else {
        // Searches for the bare class name at any level, so whatever wording mentions the adapter
        // fails the case.
        EXPECT_FALSE(test.log.Contains("MaxAdsAdapter"));
    }
    // Ends the service inside the test, so that the next case finds the static pointer null.
    scene->Dispose();
    EXPECT_EQ(ADComponent::S, nullptr);
}

// The same class is listed in two ways. Only with As<BaseADAdapter> can it be created as an advert
// adapter; without it the class is found but the creation fails.
const auto kReal = [](TypeList& list) { list.Add<MaxAdsAdapter>().As<BaseADAdapter>(); };
const auto kNotAnAdapter = [](TypeList& list) { list.Add<MaxAdsAdapter>(); };

// The two NotAnAdapter rows fail alike, and debug mode alone decides whether that is logged.
// Started is the one row that keeps an adapter: its JSON names no isEnable, so both switches take
// their default of on.
INSTANTIATE_TEST_SUITE_P(
    Settings, ADComponentSettingsTest,
    ::testing::Values(
        AdSettingsCase{"AdvertsOff",
                       R"({"adsConfig":{"isEnable":false,"maxAdsConfig":{"isDebugMode":true}}})",
                       kReal,
                       {},
                       nullptr},
        AdSettingsCase{"AdapterOff",
                       R"({"adsConfig":{"maxAdsConfig":{"isEnable":false,"isDebugMode":true}}})",
                       kReal,
                       {},
                       nullptr},
        AdSettingsCase{"Started",
                       R"({"adsConfig":{"maxAdsConfig":{"isDebugMode":true}}})",
                       kReal,
                       {"MaxAdsAdapter"},
                       nullptr},
        AdSettingsCase{"NotAnAdapterWithDebug",
                       R"({"adsConfig":{"maxAdsConfig":{"isDebugMode":true}}})",
                       kNotAnAdapter,
                       {},
                       "AdAdapter Create Failed:MaxAdsAdapter"},
        AdSettingsCase{"NotAnAdapterQuietly", R"({"adsConfig":{}})", kNotAnAdapter, {}, nullptr},
        AdSettingsCase{"NoSettingsAsset", nullptr, kReal, {}, nullptr}),
    [](const ::testing::TestParamInfo<AdSettingsCase>& info) { return std::string(info.param.name); });

// InitWithConfig stores the settings first and passes on AdapterInit's answer. The score goes from
// 0 to 7 in both rounds, including the one where the start fails.
TEST(BaseSDKAdapterTest, StartingStoresTheSettingsAndAnswersWithTheAdaptersStart) {
    MaxAdsConfig config;
    config.Priority = 7;
    for (bool starts : {true, false}) {
        StartingAdapter::starts = starts;
        StartingAdapter adapter;
        EXPECT_EQ(adapter.GetPriorityScore(), 0);
        EXPECT_EQ(adapter.InitWithConfig(config), starts);
        EXPECT_EQ(adapter.GetPriorityScore(), 7);
    }
}

using ADComponentTest = AdvertFixture;

// Each group gets the interface of its first unit's kind; handlers join their group's interface in order.
TEST_F(ADComponentTest, UnitsBecomeHandlersGroupedIntoInterfacesByKind) {
    // The native and full-screen units come after another unit of their group, so they can neither
    // choose the interface nor disturb it.
    Start({{"banner", ADType::Banner, ADGroup::Banner0},
           {"inter", ADType::Interstitial, ADGroup::Interstitial0},
           {"reward-1", ADType::Reward, ADGroup::Reward0},
           {"native", ADType::Native, ADGroup::Interstitial0},
           {"reward-2", ADType::Reward, ADGroup::Reward0},
           {"full", ADType::FullScreen, ADGroup::Reward0}});

    // Six units give four handlers, so handler indexes do not follow unit indexes: Handler(3)
    // belongs to "reward-2", the fifth unit.
    ASSERT_EQ(ads->adHandlerList.size(), 4u) << "no handler for native and full-screen units";
    EXPECT_EQ(typeid(Handler(0)), typeid(MaxBannerHandler));
    EXPECT_EQ(typeid(Handler(1)), typeid(MaxInterstitialHandler));
    EXPECT_EQ(typeid(Handler(2)), typeid(MaxRewardVideoHandler));
    EXPECT_EQ(typeid(Handler(3)), typeid(MaxRewardVideoHandler));
    EXPECT_EQ(States(), std::vector<ADState>(4, ADState::NONE));

    ADInterface* banner = ads->GetInterface(ADGroup::Banner0);
    ADInterface* inter = ads->GetInterface(ADGroup::Interstitial0);
    ADInterface* reward = ads->GetInterface(ADGroup::Reward0);
    // Must be fatal: typeid on a dereferenced null pointer throws.
    ASSERT_TRUE(banner && inter && reward);
    EXPECT_EQ(typeid(*banner), typeid(ADBannerInterface));
    EXPECT_EQ(typeid(*inter), typeid(ADInterstitialInterface));
    // Rewarded and interstitial groups share one interface class; the kinds differ in their
    // handlers.
    EXPECT_EQ(typeid(*reward), typeid(ADInterstitialInterface));
    EXPECT_EQ(reward->m_ADGroup, ADGroup::Reward0);
    // Compares addresses, so the interface must point at the very handlers in the service's list,
    // in the order of the units.
    EXPECT_EQ(reward->m_ADHandlerList, (std::vector<ADHandler*>{&Handler(2), &Handler(3)}));
    EXPECT_EQ(Handler(3).m_ADInterface, reward);
    EXPECT_EQ(Handler(3).m_ADParams.adUnitId(), "reward-2");
}

TEST_F(ADComponentTest, AGroupWhoseUnitsGetNoHandlerHasAnInterfaceOnlyForTheKindsThatHaveOne) {
    // Here the unsupported kinds are the first and only units of their groups, so nothing creates
    // an interface for those groups.
    Start(
        {{"full", ADType::FullScreen, ADGroup::Banner0}, {"native", ADType::Native, ADGroup::Interstitial0}});
    EXPECT_TRUE(ads->adHandlerList.empty());
    EXPECT_EQ(ads->GetInterface(ADGroup::Banner0), nullptr);
    EXPECT_EQ(ads->GetInterface(ADGroup::Interstitial0), nullptr);
    EXPECT_TRUE(test.log.Contains("No suit ADInterface."));

    // A handler of a kind without an interface is kept but joins none.
    ads->RegisterADHandler2Interface(ADGroup::Reward0, std::make_unique<ADHandler>(), ADType::Native);
    // The service takes ownership of the handler before it looks for an interface, so finding none
    // does not lose the handler but leaves its interface pointer null.
    EXPECT_EQ(ads->adHandlerList.size(), 1u);
    EXPECT_EQ(Handler(0).m_ADInterface, nullptr);
    EXPECT_EQ(ads->GetInterface(ADGroup::Reward0), nullptr);
}

TEST_F(ADComponentTest, TheSdkGetsItsKeyAndUserIdWithoutEitherBeingLogged) {
    Start({{"reward", ADType::Reward, ADGroup::Reward0}});
    // Shows that the values did arrive, since otherwise their absence from the log would prove
    // nothing.
    EXPECT_EQ(sdk().sdkKey(), "test-sdk-key");
    EXPECT_EQ(sdk().userId(), "test-user");
    // Lets the frames after the start run, so lines logged later are searched as well.
    Step(2);
    for (const auto& [level, line] : test.log.Lines()) {
        EXPECT_EQ(line.find("test-sdk-key"), std::string::npos) << line;
        EXPECT_EQ(line.find("test-user"), std::string::npos) << line;
    }
}

TEST_F(ADComponentTest, ItsDestroySystemDropsEveryHandlerSoTheSdkReachesNoneOfThem) {
    Start({{"reward", ADType::Reward, ADGroup::Reward0}});
    // From here on the fixture's ads pointer and Handler must not be used, as the service they
    // refer to is gone.
    scene->Dispose();
    scene.reset();
    EXPECT_EQ(ADComponent::S, nullptr);
    // Notifications for the unit after the service is gone reach nobody.
    EXPECT_TRUE(sdk().FailLoad("reward", "no fill"));
    // Gives the notification a frame in which to arrive. A handler still registered with the SDK
    // would log the failed load.
    Step();
    EXPECT_FALSE(test.log.Contains("ADLoadFailed:"));
}

} // namespace
