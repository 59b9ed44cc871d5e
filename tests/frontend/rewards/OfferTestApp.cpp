/*
 * Starts the panel, advert and achievement services for the offer tests and plays the advert
 * network's side by hand. The constructor works in a fixed order: files on disk, the app, the type
 * list, the save, and last the scene with its components, which depend on all of these. LoadAdvert
 * and Watch then feed load, reward and close to the mediation SDK, stepping frames so that each
 * notification arrives.
 */
#include "frontend/rewards/OfferTestApp.h"

#include "core/system/AssemblySystem.h"
#include "frontend/PanelTestApp.h"
#include "frontend/ads/ADComponent.h"
#include "frontend/ads/MaxAdsAdapter.h"
#include "frontend/rewards/AchievementComponent.h"
#include "frontend/rewards/AchievementTypes.h"
#include "frontend/rewards/AddHPPanel.h"
#include "frontend/rewards/GamingRewardPanel.h"
#include "services/ui/UIPanelAttribute.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace Vantrel;
namespace fs = std::filesystem;

namespace OfferTest {

namespace {

// The one rewarded unit uses kUnit as both its name and its Android id, so the tests can address
// it by that constant.
void WriteSettings(const fs::path& resources) {
    const nlohmann::json unit = {{"name", kUnit},
                                 {"adUnitId_Android", kUnit},
                                 {"adType", static_cast<int>(ADType::Reward)},
                                 {"adPosition", static_cast<int>(ADPosition::Top)},
                                 {"adInterfaceGroup", static_cast<int>(ADGroup::Reward0)}};
    const nlohmann::json settings = {{"adsConfig",
                                      {{"isEnable", true},
                                       {"maxAdsConfig",
                                        {{"isDebugMode", false},
                                         {"SDKKey", "test-sdk-key"},
                                         {"UserId", "test-user"},
                                         {"adParamsList", {unit}}}}}}};
    // An output stream does not create folders, so they are made first. The temporary stream
    // closes at the end of its statement, which puts the whole text on disk before the app starts.
    fs::create_directories(resources / "Config");
    std::ofstream(resources / "Config" / "SDKConfig.json") << settings.dump();
}

} // namespace

OfferTestApp::OfferTestApp() {
    WriteSettings(PanelTest::CopyPanelLayouts(m_Data.Path(), {"AddHPPanel", "GamingRewardPanel"}));
    m_App = PanelTest::MakeApp(m_Data.Path());
    TypeList list("OfferTests");
    PanelTest::RegisterPanelFramework(list);
    list.Add<ADComponent>();
    list.Add<ADAwakeSystem>();
    list.Add<ADDestroySystem>();
    list.Add<MaxAdsAdapter>().As<BaseADAdapter>();
    RegisterAchievementTypes(list);
    list.Add<AddHPPanel>().With(
        UIPanelAttribute(UIID::AddHPPanel, "AddHPPanel", false, PanelShowMode::Normal));
    list.Add<GamingRewardPanel>().With(
        UIPanelAttribute(UIID::GamingRewardPanel, "GamingRewardPanel", false, PanelShowMode::Normal));
    AssemblySystem::S().Add(list);

    PlayerData::S = &player;
    // Set before the advert component is added, so that a load it starts waits for LoadAdvert.
    sdk().settings().manual = true;
    m_Scene = PanelTest::StartPanelServices();
    m_Scene->AddComponent<ADComponent>();
    m_Scene->AddComponent<AchievementComponent>();
}

OfferTestApp::~OfferTestApp() {
    // The scene goes while the app and the save pointer are still there for its components'
    // shutdown.
    m_Scene->Dispose();
    m_Scene.reset();
    m_App.reset();
    PlayerData::S = nullptr;
}

void OfferTestApp::LoadAdvert() {
    EXPECT_TRUE(sdk().CompleteLoad(kUnit)) << "the unit was not loading";
    Step();
}

void OfferTestApp::Watch(bool reward) {
    // A failed assertion returns from Watch, so no reward or close is sent for an advert that is
    // not showing.
    ASSERT_EQ(sdk().showingUnit(), kUnit) << "no advert on screen";
    Step();
    // The reward comes before the close, with a frame between them; without it the advert is
    // simply closed.
    if (reward) {
        EXPECT_TRUE(sdk().Reward(kUnit));
    }
    Step();
    EXPECT_TRUE(sdk().Close(kUnit));
    Step();
}

} // namespace OfferTest
