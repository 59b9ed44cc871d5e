/*
 * Turns JSON text into a reusable layout and builds live objects from it. Parse keeps the JSON as
 * it is; Instantiate hands it to a Builder, which walks the nodes depth first and shares one read
 * state for warnings, lookups and postponed work. The order matters: the root is put to sleep, the
 * whole tree is built, the fixups run, and only then does the root get its own active state. A
 * malformed part of a node is warned about and skipped, while the rest is still built.
 */
#include "engine/prefab/Prefab.h"

#include "engine/Console.h"
#include "engine/prefab/PrefabState.h"

namespace Engine {

namespace {

struct Builder {
    PrefabReadState& state;
    const PrefabTypeRegistry* types;

    // False means either a missing key, which is silent, or a malformed value, which warns.
    // Callers use the result to leave a setter uncalled, so the object keeps what it was created
    // with.
    template <class T>
    bool Read(const nlohmann::json& node, const char* key, T& out, const std::string& path) {
        auto it = node.find(key);
        if (it == node.end()) return false;
        if (ReadPrefabValue(*it, out)) return true;
        state.Warn("\"" + std::string(key) + "\" at \"" + path + "\" has a value of the wrong form, skipped");
        return false;
    }

    void ApplyTransform(const nlohmann::json& node, GameObject& object, const std::string& path) {
        Transform* t = object.transform();
        if (auto rect = node.find("rect"); rect != node.end() && rect->is_object()) {
            RectTransform* r = object.rectTransform();
            Vec2 v;
            if (Read(*rect, "anchorMin", v, path)) r->SetAnchorMin(v);
            if (Read(*rect, "anchorMax", v, path)) r->SetAnchorMax(v);
            if (Read(*rect, "pivot", v, path)) r->SetPivot(v);
            // Size and position follow the anchors and pivot they are relative to.
            if (Read(*rect, "sizeDelta", v, path)) r->SetSizeDelta(v);
            if (Read(*rect, "anchoredPosition", v, path)) r->SetAnchoredPosition(v);
        } else {
            Vec3 position;
            if (Read(node, "position", position, path)) t->SetLocalPosition(position);
        }
        Vec3 v;
        if (Read(node, "rotation", v, path)) t->SetLocalEulerAngles(v);
        if (Read(node, "scale", v, path)) t->SetLocalScale(v);
    }

    void AddComponents(const nlohmann::json& node, GameObject& object, const std::string& path) {
        auto list = node.find("components");
        if (list == node.end()) return;
        if (!list->is_array()) {
            state.Warn("\"components\" at \"" + path + "\" is not a list, skipped");
            return;
        }
        for (const nlohmann::json& entry : *list) {
            std::string type;
            // The object check must come first, since value() throws on any other JSON kind. A
            // missing "type" becomes a null, which is not a string.
            if (!entry.is_object() || !ReadPrefabValue(entry.value("type", nlohmann::json()), type)) {
                state.Warn("a component at \"" + path + "\" has no type, skipped");
                continue;
            }
            // Without an environment there is no registry, so every component is skipped with a
            // warning but the objects are still built.
            const PrefabTypeRegistry::Entry* registered = types ? types->Find(type) : nullptr;
            if (!registered) {
                state.Warn("unknown component type \"" + type + "\" at \"" + path + "\", skipped");
                continue;
            }
            Component* component = registered->add(object);
            if (!component) continue;
            PrefabFields fields(state, entry, path);
            // Only behaviours can be switched on and off, so other components get no "enabled"
            // field.
            if (auto* behaviour = dynamic_cast<Behaviour*>(component))
                fields.Property<bool>(
                    "enabled", [behaviour] { return behaviour->enabled(); },
                    [behaviour](bool on) { behaviour->SetEnabled(on); });
            registered->fields(*component, fields);
        }
    }

    // The root has an empty path, so its child "Panel" is at "Panel" and a grandchild at
    // "Panel/Icon".
    GameObject* Build(const nlohmann::json& node, Transform* parent, const std::string& path, bool root) {
        std::string name = "GameObject";
        Read(node, "name", name, path);
        const bool rect = node.contains("rect");
        GameObject* object = rect ? GameObject::CreateUI(name, parent) : GameObject::Create(name, parent);
        bool active = true;
        Read(node, "active", active, path);
        if (root) {
            // Everything is built asleep; the root wakes last.
            object->SetActive(false);
            state.root = object;
        } else {
            // A child keeps its own flag under the sleeping root, so one marked inactive stays so
            // after the root wakes.
            object->SetActive(active);
        }
        std::string tag;
        if (Read(node, "tag", tag, path)) object->SetTag(tag);
        int layer = 0;
        if (Read(node, "layer", layer, path)) object->SetLayer(layer);
        ApplyTransform(node, *object, path);
        AddComponents(node, *object, path);
        if (auto children = node.find("children"); children != node.end()) {
            if (!children->is_array()) {
                state.Warn("\"children\" at \"" + path + "\" is not a list, skipped");
            } else {
                for (const nlohmann::json& child : *children) {
                    if (!child.is_object()) {
                        state.Warn("a child of \"" + path + "\" is not an object, skipped");
                        continue;
                    }
                    // The path is needed before the child exists, so its name is read here too;
                    // the fallback must match the one at the top of Build.
                    std::string childName = "GameObject";
                    if (const auto named = child.find("name"); named != child.end() && named->is_string())
                        childName = named->get<std::string>();
                    Build(child, object->transform(), path.empty() ? childName : path + "/" + childName,
                          false);
                }
            }
        }
        return object;
    }
};

} // namespace

std::shared_ptr<Prefab> Prefab::Parse(std::string_view json, std::string name,
                                      std::shared_ptr<const PrefabEnvironment> environment) {
    // The last argument turns exceptions off, so bad text yields a discarded value. Valid JSON
    // such as [1, 2] is still refused for not being an object.
    nlohmann::json layout = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (layout.is_discarded() || !layout.is_object()) {
        ConsoleWrite(ConsoleLevel::Error, "Prefab " + name + ": the layout is not a JSON object");
        return nullptr;
    }
    return std::shared_ptr<Prefab>(new Prefab(std::move(name), std::move(layout), std::move(environment)));
}

GameObject* Prefab::Instantiate(Transform* parent) const {
    // Made afresh for each call, so no fixup or root carries over between instances.
    PrefabReadState state;
    state.prefabName = m_Name;
    if (m_Environment) {
        state.sprites = m_Environment->sprites;
        state.fonts = m_Environment->fonts;
        state.assets = m_Environment->assets;
    }
    Builder builder{state, m_Environment ? m_Environment->types.get() : nullptr};
    GameObject* root = builder.Build(m_Layout, parent, "", true);
    // Run once all nodes exist, so a component can refer to an object built after it.
    for (const auto& fixup : state.fixups)
        fixup();
    bool active = true;
    // Build has already warned about a malformed "active", so this second read is silent.
    if (auto it = m_Layout.find("active"); it != m_Layout.end()) ReadPrefabValue(*it, active);
    root->SetActive(active);
    return root;
}

} // namespace Engine
