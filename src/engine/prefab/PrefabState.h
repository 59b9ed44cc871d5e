#pragma once
// The shared state of one prefab being built from JSON or written to it.
#include "engine/Font.h"
#include "engine/Sprite.h"
#include "engine/assets/Asset.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

struct PrefabReadState {
    std::string prefabName;
    GameObject* root = nullptr;
    std::function<SpritePtr(std::string_view)> sprites;
    std::function<FontPtr(std::string_view)> fonts;
    std::function<AssetPtr(std::string_view)> assets;
    // Reference bindings, run once every object exists.
    std::vector<std::function<void()>> fixups;

    void Warn(const std::string& what) const;
    // The object at a path below the root ("" is the root); nullptr when missing.
    GameObject* Resolve(std::string_view path) const;
};

struct PrefabWriteState {
    std::string prefabName;
    const GameObject* root = nullptr;

    void Warn(const std::string& what) const;
    // The path of an object below the root; nothing for one outside the tree.
    std::optional<std::string> PathOf(const GameObject* object) const;
};

} // namespace Engine
