#pragma once
// The sprite atlas a mini-game character takes its pictures from.
#include "engine/ui/SpriteAtlas.h"

#include <memory>
#include <string_view>

namespace Vantrel {
class ResLoader;
}

// Loads the atlas through a new loader put in `loader` (which then holds it); null, logged as `who`'s, when
// no sprite atlas has that name: the character keeps the pictures its layout gave it.
Engine::SpriteAtlasPtr LoadCharacterAtlas(std::shared_ptr<Vantrel::ResLoader>& loader, const char* atlas,
                                          std::string_view who);

// The atlas's sprite of that name, or null (also for no atlas).
Engine::SpritePtr SpriteOf(const Engine::SpriteAtlasPtr& atlas, const char* name);
