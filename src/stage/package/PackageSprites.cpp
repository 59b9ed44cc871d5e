/*
 * Looks a picture up afresh in the game manager's atlas at each call, storing nothing.
 */
#include "stage/package/PackageSprites.h"

#include "engine/ui/SpriteAtlas.h"
#include "stage/runtime/GameMgr.h"

Engine::SpritePtr PackageSprites::Get(std::string_view name) {
    const Engine::SpriteAtlasPtr& atlas = GameMgr::S().packageAtlas;
    return atlas ? atlas->GetSprite(name) : nullptr;
}
