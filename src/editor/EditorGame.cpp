/*
 * Supplies the program host with the editor's ordered start-up steps, a hook for when they are
 * done and the teardown. Configuration and analytics are each added and then awaited, so every
 * later step begins with them ready. The finishing hook needs the save service, which is the last
 * step, to be in place.
 */
#include "editor/EditorGame.h"

#include "core/event/EventSystem.h"
#include "editor/EditorDataMgr.h"
#include "editor/StageMgr.h"
#include "editor/TipTrack.h"
#include "frontend/analytics/DataAnalysisComponent.h"
#include "services/config/ConfigSystem.h"
#include "services/resources/ResComponent.h"
#include "services/save/LocalSaveDataComponent.h"
#include "services/ui/UIDataComponent.h"
#include "services/web/WebRequestComponent.h"
#include "stage/flow/StageDataMgr.h"

using namespace Vantrel;

std::vector<StartupStep> EditorGame::StartupSteps() {
    return {
        StartupStep::Add<ResComponent>(),
        StartupStep::Add<UIDataComponent>(),
        StartupStep::Add<ConfigComponent>(),
        StartupStep::WaitOn<ConfigComponent>("ConfigSystem.LoadAsync", &ConfigSystem::LoadAsync),
        StartupStep::Add<DataAnalysisComponent>(),
        StartupStep::WaitOn<DataAnalysisComponent>("DataAnalysisComponent.InitSupportAdapterAsync",
                                                   &DataAnalysisComponent::InitSupportAdapterAsync),
        StartupStep::Add<WebRequestComponent>(),
        StartupStep::Add<LocalSaveDataComponent>(),
    };
}

void EditorGame::OnStartupFinished() {
    // Previews change the loaded save (HP, found items, the stage reached); none of it is ever written.
    EventSystem::S().UnRegister(EngineEventID::OnApplicationPauseChange,
                                &LocalSaveDataSystem::OnAppPauseCallback);
    // Pause and quit are separate triggers for the save's callbacks, so both have to be
    // unregistered.
    EventSystem::S().UnRegister(EngineEventID::OnApplicationQuit, &LocalSaveDataSystem::OnAppQuitCallback);
    // The tracker is a local object: it is destroyed when this method returns.
    TipTrack track;
    track.StartCheck();
}

void EditorGame::Shutdown() {
    StageMgr::DisposeIfMade();
    EditorDataMgr::DisposeIfMade();
    StageDataMgr::Shutdown();
}
