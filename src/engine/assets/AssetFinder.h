#pragma once
// Finds an asset by name wherever the running App has assets: a preferred place first (the bundle or folder
// a layout came from), then every loaded bundle in load order, then the resources folder. Sprites may be
// named "Atlas/Sprite" to take one out of an atlas.
#include "engine/Font.h"
#include "engine/Sprite.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetName.h"
#include "engine/assets/Resources.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Engine {

using AssetLookupFn = std::function<AssetPtr(std::string_view)>;

template <class T>
std::shared_ptr<T> FindLoadedAsset(std::string_view name, const AssetLookupFn& preferred = {}) {
    if (name.empty()) return nullptr;
    if (preferred)
        if (AssetPtr asset = preferred(name))
            if (auto typed = asset->As<T>()) return typed;
    for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles())
        if (auto typed = bundle->LoadAsset<T>(name)) return typed;
    if (!IsSafeRelativeName(name)) return nullptr;
    return Resources::Load<T>(name);
}

// Null when neither an image asset nor an atlas sprite of that name is found.
SpritePtr FindSprite(std::string_view name, const AssetLookupFn& preferred = {});
FontPtr FindFont(std::string_view name, const AssetLookupFn& preferred = {});

} // namespace Engine
