#pragma once
// The component types a prefab may name: for each, its name in the layout, how to add it to an object and its
// field list. Types are registered explicitly, in lists; an unknown name in a layout is logged and skipped.
#include "engine/GameObject.h"
#include "engine/prefab/PrefabFields.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class PrefabTypeRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<Component*(GameObject&)> add;
        std::function<void(Component&, PrefabFields&)> fields;
    };

    // A later registration of a name or a type replaces the earlier one.
    template <class T>
    void Register(std::string name, std::function<void(T&, PrefabFields&)> fields = nullptr) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>,
                      "prefab components are components other than transforms");
        Entry entry{std::move(name), std::type_index(typeid(T)),
                    [](GameObject& object) -> Component* { return object.AddComponent<T>(); },
                    [fields = std::move(fields)](Component& component, PrefabFields& f) {
                        if (fields) fields(static_cast<T&>(component), f);
                    }};
        Add(std::move(entry));
    }

    const Entry* Find(std::string_view name) const;
    // The entry of the component's exact type.
    const Entry* Find(const Component& component) const;

    // A registry with every engine UI type.
    static PrefabTypeRegistry WithEngineTypes();

private:
    void Add(Entry entry);

    std::vector<Entry> m_Entries;
};

class Image;

// Registers the engine's UI components: Canvas, CanvasGroup, Camera, Image, Text, Button, Toggle, Slider,
// Dropdown, InputField, ScrollRect, Mask, RectMask, CutOut, CutOutRaycastFilter, the layout groups,
// ContentSizeFitter and VideoPlayer.
void RegisterEngineUiTypes(PrefabTypeRegistry& types);
// The fields of Image, for types derived from it.
void ImageFields(Image& image, PrefabFields& fields);

} // namespace Engine
