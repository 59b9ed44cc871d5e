/*
 * Keeps the list of component types a prefab can name and looks them up by layout name when
 * reading or by a live component's type when writing. Add keeps both names and types unique, so
 * the first match in either search is the only one.
 */
#include "engine/prefab/PrefabTypeRegistry.h"

#include <typeinfo>

namespace Engine {

void PrefabTypeRegistry::Add(Entry entry) {
    // Can drop two entries: with A for type X and B for type Y, adding A for type Y removes both.
    // Changing the vector also invalidates entry pointers obtained earlier from Find.
    std::erase_if(m_Entries, [&](const Entry& e) { return e.name == entry.name || e.type == entry.type; });
    m_Entries.push_back(std::move(entry));
}

const PrefabTypeRegistry::Entry* PrefabTypeRegistry::Find(std::string_view name) const {
    for (const Entry& e : m_Entries)
        if (e.name == name) return &e;
    return nullptr;
}

const PrefabTypeRegistry::Entry* PrefabTypeRegistry::Find(const Component& component) const {
    // typeid on a reference gives the dynamic type, so an unregistered subclass is not matched by
    // its base's entry.
    const std::type_index type(typeid(component));
    for (const Entry& e : m_Entries)
        if (e.type == type) return &e;
    return nullptr;
}

PrefabTypeRegistry PrefabTypeRegistry::WithEngineTypes() {
    PrefabTypeRegistry types;
    RegisterEngineUiTypes(types);
    return types;
}

} // namespace Engine
