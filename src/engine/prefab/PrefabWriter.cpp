// Writing live object trees as prefab layouts.
#include "engine/Console.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/PrefabState.h"

namespace Engine {

namespace {

nlohmann::json Vec(Vec2 v) {
    return nlohmann::json::array({v.x, v.y});
}
nlohmann::json Vec(const Vec3& v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}

// Writes one object and, by recursion, its whole subtree. The same state is passed down, so
// references at any depth are still expressed from the top root and not from the node being
// written.
nlohmann::json WriteNode(const GameObject& object, const PrefabTypeRegistry& types, PrefabWriteState& state) {
    nlohmann::json node;
    node["name"] = object.name();
    node["active"] = object.activeSelf();
    // The tag "Untagged" and layer 0 are left out of the layout.
    if (object.tag() != "Untagged") node["tag"] = object.tag();
    if (object.layer() != 0) node["layer"] = object.layer();
    const Transform* t = object.transform();
    if (const RectTransform* r = object.rectTransform()) {
        // A braced list of pairs that each start with a string is turned into a JSON object, not
        // an array of arrays.
        node["rect"] = {{"anchorMin", Vec(r->anchorMin())},
                        {"anchorMax", Vec(r->anchorMax())},
                        {"pivot", Vec(r->pivot())},
                        {"anchoredPosition", Vec(r->anchoredPosition())},
                        {"sizeDelta", Vec(r->sizeDelta())}};
    } else {
        node["position"] = Vec(t->localPosition());
    }
    node["rotation"] = Vec(t->rawLocalEulerAngles());
    node["scale"] = Vec(t->localScale());
    nlohmann::json components = nlohmann::json::array();
    for (Component* component : object.GetAllComponents()) {
        // The transform is among the components but was already written above as rect or position,
        // rotation and scale.
        if (component == t) continue;
        const PrefabTypeRegistry::Entry* entry = types.Find(*component);
        if (!entry) {
            state.Warn("component " + component->TypeName() + " of " + object.name() +
                       " has no prefab type, left out");
            continue;
        }
        nlohmann::json out;
        out["type"] = entry->name;
        PrefabFields fields(state, out);
        // Only a Behaviour has an enabled flag. The setter is empty because Property calls just
        // the getter in write mode.
        if (auto* behaviour = dynamic_cast<Behaviour*>(component))
            fields.Property<bool>(
                "enabled", [behaviour] { return behaviour->enabled(); }, [](bool) {});
        // The fields are written into out through the pointer held by fields, so out may be moved
        // away only after this call.
        entry->fields(*component, fields);
        components.push_back(std::move(out));
    }
    node["components"] = std::move(components);
    // Starting from an explicit array makes a leaf write [] instead of null.
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < t->childCount(); ++i)
        children.push_back(WriteNode(*t->GetChild(i)->gameObject(), types, state));
    node["children"] = std::move(children);
    return node;
}

} // namespace

std::string WritePrefab(const GameObject& root, const PrefabTypeRegistry& types) {
    PrefabWriteState state;
    state.prefabName = root.name();
    state.root = &root;
    // Indents by two spaces. dump throws if a string, such as an object name, is not valid UTF-8.
    return WriteNode(root, types, state).dump(2);
}

} // namespace Engine
