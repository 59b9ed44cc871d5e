/*
 * Applies the engine-wide settings as the component wakes, then asks for the loading screen
 * through PanelRequests. Neither step keeps anything in the component, which serves only as the
 * published instance.
 */
#include "core/app/PrepareComponent.h"

#include "core/app/PanelRequests.h"
#include "engine/App.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tweens.h"

namespace Vantrel {

void PrepareSystem::Init(PrepareComponent&) {
    Engine::Tweens::SetDefaultEase(Engine::Ease::Linear);
    Engine::App& app = Engine::App::Get();
    app.SetTargetFrameRate(60);
    app.SetVSyncCount(0);
    app.SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
    app.SetOrientation(Engine::ScreenOrientation::Portrait);
}

void PrepareSystem::Load(PrepareComponent&) {
    // The open handler must be installed before this component wakes, or the request is lost with
    // a warning.
    if (Engine::SceneManager::ActiveSceneName() == "Main") PanelRequests::OpenPanel(kLoadingPanelID, {});
}

void PrepareAwakeSystem::Awake(PrepareComponent& self) {
    PrepareComponent::S = &self;
    PrepareSystem::Init(self);
    PrepareSystem::Load(self);
}

void PrepareDestroySystem::Destroy(PrepareComponent&) {
    PrepareComponent::S = nullptr;
}

} // namespace Vantrel
