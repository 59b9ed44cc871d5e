/*
 * Gives a character its atlas and sprites, with null standing for whatever is missing, so that
 * callers can pass the result on without a check between the two calls.
 */
#include "minigames/frame/CharacterAtlas.h"

#include "core/log/Log.h"
#include "services/resources/ResLoader.h"

#include <string>

Engine::SpriteAtlasPtr LoadCharacterAtlas(std::shared_ptr<Vantrel::ResLoader>& loader, const char* atlas,
                                          std::string_view who) {
    // Set even when the atlas turns out missing, so JumpObject::Init, which tests its loader, does
    // not load again at each game.
    loader = Vantrel::ResLoader::Allocate();
    const Engine::AssetPtr asset = loader->LoadSync(atlas);
    Engine::SpriteAtlasPtr loaded = asset ? asset->As<Engine::SpriteAtlas>() : nullptr;
    if (!loaded)
        Vantrel::Log::E("{0}: the sprite atlas {1} is missing; the pictures of the layout stay",
                        std::string(who), atlas);
    return loaded;
}

Engine::SpritePtr SpriteOf(const Engine::SpriteAtlasPtr& atlas, const char* name) {
    return atlas ? atlas->GetSprite(name) : nullptr;
}
