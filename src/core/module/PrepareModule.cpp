#include "core/module/PrepareModule.h"

#include "core/app/PanelRequests.h"
#include "core/app/PrepareComponent.h"
#include "engine/App.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tweens.h"

namespace Vantrel {

void PrepareModule::OnInit() {
    Engine::Tweens::SetDefaultEase(Engine::Ease::Linear);
    Engine::App& app = Engine::App::Get();
    app.SetTargetFrameRate(60);
    app.SetVSyncCount(0);
    app.SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
    app.SetOrientation(Engine::ScreenOrientation::Portrait);
    m_State = ModuleState::Inited;
}

void PrepareModule::OnLoad() {
    if (Engine::SceneManager::ActiveSceneName() == "Main")
        PanelRequests::OpenPanelTop(PrepareSystem::kLoadingPanelID);
    m_State = ModuleState::Loaded;
}

} // namespace Vantrel
