#pragma once
// Prefab: a layout of scene objects read from JSON, instantiated into live objects as often as needed.
//
//   {"name": "Panel", "active": true, "tag": "Untagged", "layer": 5,
//    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//             "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
//    "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//    "components": [{"type": "Image", "sprite": "panel_bg", "color": [1, 1, 1, 1]},
//                   {"type": "Button", "enabled": true, "targetGraphic": ""}],
//    "children": [ ...nodes... ]}
//
// A node with "rect" gets a RectTransform ("position" is then ignored); every key is optional. Component
// fields are those of the type's registration (PrefabTypeRegistry), beside "type" (the registered name) and
// "enabled" (behaviours); references name objects by their path below the root. Objects are built inactive
// and woken only once every field and reference is in place.
#include "engine/GameObject.h"
#include "engine/prefab/PrefabTypeRegistry.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// What a prefab needs from the outside when it is built: its component types and the sprite, font and asset
// lookups.
struct PrefabEnvironment {
    std::shared_ptr<const PrefabTypeRegistry> types;
    // nullptr when the name is unknown.
    std::function<SpritePtr(std::string_view)> sprites;
    std::function<FontPtr(std::string_view)> fonts;
    std::function<AssetPtr(std::string_view)> assets;
};

class Prefab {
public:
    // nullptr (logged) when the text is not a JSON object.
    static std::shared_ptr<Prefab> Parse(std::string_view json, std::string name,
                                         std::shared_ptr<const PrefabEnvironment> environment);

    const std::string& name() const { return m_Name; }
    // The layout as read.
    const nlohmann::json& layout() const { return m_Layout; }

    // Builds the objects under `parent` (a root of the scene when null), keeping the layout's local values.
    // Requires a running App.
    GameObject* Instantiate(Transform* parent = nullptr) const;

private:
    Prefab(std::string name, nlohmann::json layout, std::shared_ptr<const PrefabEnvironment> environment)
        : m_Name(std::move(name)), m_Layout(std::move(layout)), m_Environment(std::move(environment)) {}

    std::string m_Name;
    nlohmann::json m_Layout;
    std::shared_ptr<const PrefabEnvironment> m_Environment;
};

using PrefabPtr = std::shared_ptr<Prefab>;

// The JSON layout of a live object tree: its transforms and the components the registry knows (others are
// logged and left out). Indented for reading.
std::string WritePrefab(const GameObject& root, const PrefabTypeRegistry& types);

} // namespace Engine
