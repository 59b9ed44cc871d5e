#pragma once
// The start of a side mission's game: its heads-up panel opened and a frame system on the panel's "Map"
// added to SystemMgr (which initialises it).
#include "services/ui/UIID.h"
#include "stage/input/SystemMgr.h"

#include <memory>
#include <string_view>

namespace Engine {
class GameObject;
}

// Opens the panel and returns its "Map"; null (logged as `game`'s, and the panel closed again) when the
// panel cannot be opened or its map is not active or lacks `needs`, as `canBuild` tells.
Engine::GameObject* OpenGameMap(Vantrel::UIID panel, std::string_view game,
                                bool (*canBuild)(const Engine::GameObject*), std::string_view needs);

// Builds the game of System (with its static CanBuild and its mapGo) on the panel's map; false when the map
// cannot be opened.
template <class System>
bool StartMiniGame(Vantrel::UIID panel, std::string_view game, std::string_view needs) {
    Engine::GameObject* map = OpenGameMap(panel, game, &System::CanBuild, needs);
    if (!map) return false;
    auto system = std::make_shared<System>();
    system->mapGo = map;
    SystemMgr::S().AddSystem(system);
    return true;
}
