/*
 * Resolves sprite and font names through FindLoadedAsset, with an extra atlas step for sprites.
 */
#include "engine/assets/AssetFinder.h"

#include "engine/ui/SpriteAtlas.h"

namespace Engine {

SpritePtr FindSprite(std::string_view name, const AssetLookupFn& preferred) {
    // "UI/Icons/coin" first asks atlas "UI/Icons" for "coin"; failing that, the whole name is
    // looked up as an image.
    if (size_t slash = name.rfind('/'); slash != std::string_view::npos && slash + 1 < name.size())
        if (auto atlas = FindLoadedAsset<SpriteAtlas>(name.substr(0, slash), preferred))
            if (SpritePtr sprite = atlas->GetSprite(name.substr(slash + 1))) return sprite;
    return FindLoadedAsset<Sprite>(name, preferred);
}

FontPtr FindFont(std::string_view name, const AssetLookupFn& preferred) {
    return FindLoadedAsset<Font>(name, preferred);
}

} // namespace Engine
