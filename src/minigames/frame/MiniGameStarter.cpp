/*
 * Opens a mini-game's panel and checks its map before a system is built on it, so that
 * StartMiniGame gets either a usable map or null.
 */
#include "minigames/frame/MiniGameStarter.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "services/ui/AbstractPanel.h"
#include "services/ui/UIMgr.h"

#include <string>

Engine::GameObject* OpenGameMap(Vantrel::UIID panel, std::string_view game,
                                bool (*canBuild)(const Engine::GameObject*), std::string_view needs) {
    Vantrel::UIMgr& ui = Vantrel::UIMgr::S();
    ui.OpenPanel(panel);
    const Vantrel::AbstractPanel* hud = ui.GetPanelLoaded(panel);
    // A panel can be loaded without being shown, so being active is checked as well.
    if (!hud || !hud->gameObject()->activeInHierarchy()) {
        Vantrel::Log::E("{0}: the panel {1} could not be opened", std::string(game), panel);
        return nullptr;
    }
    Engine::Transform* map = hud->transform()->Find("Map");
    if (!map || !canBuild(map->gameObject())) {
        Vantrel::Log::E("{0}: {1} has no active \"Map\" with {2}", std::string(game), panel,
                        std::string(needs));
        // Without this the panel would stay open with no game running on it.
        ui.ClosePanel(panel);
        return nullptr;
    }
    return map->gameObject();
}
