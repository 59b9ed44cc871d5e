#include "stage/runtime/GameMgr.h"

#include "core/timer/Timer.h"
#include "engine/SceneManager.h"
#include "services/ui/UIMgr.h"

void GameMgr::OnEnterGame() {
    if (Engine::SceneManager::ActiveSceneName() != "Main") return;
    Vantrel::Timer::S().Post2Really(
        [](int) {
            Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::StandbyPanel);
            Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::LoadingPanel);
        },
        kEnterGameDelay);
}
