#pragma once
// Item pictures from the inventory atlas "PackageAtlas" that the game manager loads: each item's sprite and
// its "Detail_" picture.
#include "engine/Sprite.h"

#include <string_view>

struct PackageSprites {
    // The sprite of the name, or null when the atlas is missing or has no such sprite.
    static Engine::SpritePtr Get(std::string_view name);
};
