#include "app/QuorvaneProgram.h"

#include "core/app/InputComponent.h"
#include "core/app/PrepareComponent.h"
#include "core/event/EventSystem.h"
#include "core/module/ModuleMgr.h"
#include "frontend/FrontendTypes.h"
#include "frontend/ads/ADComponent.h"
#include "frontend/analytics/DataAnalysisComponent.h"
#include "frontend/analytics/StageAnalyticsBridge.h"
#include "frontend/rewards/AchievementComponent.h"
#include "frontend/rewards/ShopLogic.h"
#include "guide/GuideComponent.h"
#include "guide/GuideModule.h"
#include "guide/GuideTypes.h"
#include "minigames/MiniGameTypes.h"
#include "services/config/ConfigSystem.h"
#include "services/config/ConfigTypes.h"
#include "services/hotfix/HotFixComponent.h"
#include "services/hotfix/HotFixTypes.h"
#include "services/hotfix/InheritanceRegister.h"
#include "services/resources/ResComponent.h"
#include "services/resources/ResourcesTypes.h"
#include "services/save/LocalSaveDataComponent.h"
#include "services/save/SaveTypes.h"
#include "services/ui/UIDataComponent.h"
#include "services/ui/UITypes.h"
#include "services/web/WebRequestComponent.h"
#include "services/web/WebTypes.h"
#include "stage/data/StageDataTypes.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/panels/StagePanelTypes.h"
#include "stage/runtime/GameMgr.h"

using namespace Vantrel;

namespace {

// The save must hear pause and quit even when another listener of those events throws, and the bus stops a
// send at a throwing listener: so the save's listeners take the first places on their keys before anything
// else can register. The save's own registration later finds them there (the same listener) and adds none.
void ReserveSaveListeners() {
    EventSystem::S().Register(EngineEventID::OnApplicationPauseChange,
                              &LocalSaveDataSystem::OnAppPauseCallback);
    EventSystem::S().Register(EngineEventID::OnApplicationQuit, &LocalSaveDataSystem::OnAppQuitCallback);
}

void Boot() {
    ReserveSaveListeners();
    ConnectStageAnalytics();
    ConnectMiniGames();
    // Interpreted shop classes derive from the front end's shop logic.
    InheritanceRegister::UseShopLogic<ShopLogic>();
}

// The game's guide classes join the guide service before the queue is parsed. The module is loaded here,
// not by the module manager's loading, which would enter the game a second time.
VTask<> LoadGuideModule(Scene&) {
    ModuleMgr& modules = ModuleMgr::S();
    modules.AddModule<GuideModule>();
    if (GuideModule* module = modules.GetModule<GuideModule>();
        module && module->moduleState() == AbstractModule::ModuleState::Inited)
        module->OnLoad();
    co_return;
}

} // namespace

void RegisterQuorvaneTypes(TypeList& list) {
    RegisterResourcesTypes(list);
    RegisterUITypes(list);
    RegisterConfigTypes(list);
    RegisterHotFixTypes(list);
    RegisterWebTypes(list);
    RegisterSaveTypes(list);
    RegisterStageDataTypes(list);
    RegisterStagePanelTypes(list);
    RegisterFrontendTypes(list);
    RegisterGuideTypes(list);
    RegisterMiniGameTypes(list);
}

GameProgram MakeQuorvaneProgram() {
    GameProgram program;
    program.boot = Boot;
    program.registerTypes = RegisterQuorvaneTypes;
    program.startup = {
        StartupStep::Add<ResComponent>(),
        StartupStep::Add<UIDataComponent>(),
        StartupStep::Add<ConfigComponent>(),
        StartupStep::WaitOn<ConfigComponent>("ConfigSystem.LoadAsync", &ConfigSystem::LoadAsync),
        StartupStep::Add<PrepareComponent>(),
        StartupStep::Add<HotFixComponent>(),
        StartupStep::Add<ADComponent>(),
        StartupStep::Add<DataAnalysisComponent>(),
        StartupStep::WaitOn<DataAnalysisComponent>("DataAnalysisComponent.InitSupportAdapterAsync",
                                                   &DataAnalysisComponent::InitSupportAdapterAsync),
        StartupStep::Add<WebRequestComponent>(),
        StartupStep::Add<GuideComponent>(),
        StartupStep::Wait("GuideModule.OnLoad", LoadGuideModule),
        StartupStep::Add<InputComponent>(),
        StartupStep::Add<LocalSaveDataComponent>(),
        StartupStep::Add<AchievementComponent>(),
    };
    program.enterGame = [] {
        GameMgr::S().OnEnterGame();
        // The title's panels exist from here on, so the first guide steps can find their nodes.
        if (GuideComponent::S != nullptr) GuideComponent::S->StartGuideTrack();
    };
    program.shutdown = &StageDataMgr::Shutdown;
    return program;
}
