/*
 * Builds, prints and hashes the class-and-name key that FsmManager's map uses.
 */
#include "core/fsm/TypeNamePair.h"

#include "core/Format.h"
#include "core/system/TypeName.h"

#include <functional>
#include <typeindex>

namespace Vantrel {

// Only the address of the type_info is kept; such objects live until the program ends.
TypeNamePair::TypeNamePair(const std::type_info& type, std::string name)
    : m_Type(&type), m_Name(std::move(name)) {
}

std::string TypeNamePair::ToString() const {
    const std::string typeName = FullTypeName(*m_Type);
    return m_Name.empty() ? typeName : Format("{0}.{1}", typeName, m_Name);
}

// Hashes the same two parts that operator== compares, so equal pairs hash alike.
std::size_t TypeNamePairHash::operator()(const TypeNamePair& pair) const {
    return std::type_index(pair.type()).hash_code() ^ std::hash<std::string>{}(pair.name());
}

} // namespace Vantrel
