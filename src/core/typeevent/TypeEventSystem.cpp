/*
 * Keeps the shared bus in a function-local static, and empties each wrapper before the map
 * destroys it.
 */
#include "core/typeevent/TypeEventSystem.h"

namespace Vantrel {

TypeEventSystem& TypeEventSystem::Global() {
    static TypeEventSystem m_GlobalEventSystem;
    return m_GlobalEventSystem;
}

void TypeEventSystem::Clear() {
    for (auto& [type, wrap] : m_TypeEventDict)
        wrap->Dispose();
    m_TypeEventDict.clear();
}

} // namespace Vantrel
