#include "frontend/rewards/OfferTestApp.h"

#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "engine/assets/PrefabAssets.h"
#include "frontend/ads/ADComponent.h"
#include "frontend/ads/MaxAdsAdapter.h"
#include "frontend/rewards/AchievementComponent.h"
#include "frontend/rewards/AchievementFixture.h"
#include "frontend/rewards/AddHPPanel.h"
#include "frontend/rewards/GamingRewardPanel.h"
#include "services/resources/ResComponent.h"
#include "services/resources/ResourcesTypes.h"
#include "services/ui/UIDataComponent.h"
#include "services/ui/UIPanelAttribute.h"
#include "services/ui/UIRoot.h"
#include "services/ui/UITypes.h"
#include "stage/data/StageLayouts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace Vantrel;
namespace fs = std::filesystem;

namespace OfferTest {

namespace {

const fs::path kContent = fs::path(QUORVANE_SOURCE_DIR) / "content";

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
    fs::create_directories(resources / "Config");
    std::ofstream(resources / "Config" / "SDKConfig.json") << settings.dump();
}

} // namespace

OfferTestApp::OfferTestApp() {
    const fs::path resources = m_Data.Path() / "Resources";
    fs::create_directories(resources);
    fs::copy(kContent / "layouts" / "Resources", resources, fs::copy_options::recursive);
    for (const char* layout : {"AddHPPanel", "GamingRewardPanel"})
        fs::copy_file(kContent / "layouts" / (std::string(layout) + ".prefab"),
                      resources / "UI" / "Panels" / (std::string(layout) + ".prefab"));
    WriteSettings(resources);

    Engine::AppOptions options;
    options.dataPath = m_Data.Str();
    options.packageDir = m_Data.Str();
    options.frameWidth = 150;
    options.frameHeight = 267;
    m_App = std::make_unique<TestSupport::HeadlessApp>(options);
    TypeList list("OfferTests");
    RegisterCoreTypes(list);
    RegisterResourcesTypes(list);
    RegisterUITypes(list);
    list.Add<ADComponent>();
    list.Add<ADAwakeSystem>();
    list.Add<ADDestroySystem>();
    list.Add<MaxAdsAdapter>().As<BaseADAdapter>();
    AchievementTest::RegisterAchievementTypes(list);
    list.Add<AddHPPanel>().With(
        UIPanelAttribute(UIID::AddHPPanel, "AddHPPanel", false, PanelShowMode::Normal));
    list.Add<GamingRewardPanel>().With(
        UIPanelAttribute(UIID::GamingRewardPanel, "GamingRewardPanel", false, PanelShowMode::Normal));
    AssemblySystem::S().Add(list);

    PlayerData::S = &player;
    sdk().settings().manual = true;
    m_Scene = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Process, "Process",
                            nullptr);
    m_Scene->AddComponent<ResComponent>();
    m_Scene->AddComponent<UIDataComponent>();
    m_Scene->AddComponent<ADComponent>();
    m_Scene->AddComponent<AchievementComponent>();
    StageDataTest::RegisterStageLayoutTypes(Engine::PrefabAssets::Current().types());
    if (UIRoot::CreateFromLayout() == nullptr) ADD_FAILURE() << "the UI root layout did not load";
}

OfferTestApp::~OfferTestApp() {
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
    ASSERT_EQ(sdk().showingUnit(), kUnit) << "no advert on screen";
    Step();
    if (reward) {
        EXPECT_TRUE(sdk().Reward(kUnit));
    }
    Step();
    EXPECT_TRUE(sdk().Close(kUnit));
    Step();
}

} // namespace OfferTest
