/*
 * Registers the built-in callable method and answers lookups by type name.
 */
#include "guide/commands/MonoFuncAllowList.h"

#include "engine/Transform.h"

MonoFuncAllowList::MonoFuncAllowList() {
    Allow<Engine::Transform>("Find", [](Engine::Transform& node, const std::vector<std::string>& args) {
        // Without arguments the path is an empty view, so args[0] is not read from an empty
        // vector.
        return node.Find(args.empty() ? std::string_view() : std::string_view(args[0]));
    });
}

const MonoFuncAllowList::Entry* MonoFuncAllowList::FindType(std::string_view typeName) const {
    const auto found = m_Types.find(typeName);
    // The pointer goes into the map's own entry; adding other types later does not move it.
    return found == m_Types.end() ? nullptr : &found->second;
}
