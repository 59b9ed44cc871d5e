/*
 * Fetches the Game singleton on waking, then logs its short type name.
 */
#include "core/app/AppLoader.h"

#include "core/app/Game.h"
#include "core/log/Log.h"

#include <typeinfo>

namespace Vantrel {

void AppLoader::Awake() {
    Game& game = Game::S();
    Log::I("Init[{0}]", ShortTypeName(typeid(game)));
}

} // namespace Vantrel
