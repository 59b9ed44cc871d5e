#include "core/utility/UtilityAssembly.h"

#include "core/system/AssemblySystem.h"

namespace Vantrel::Utility::Assembly {

const Type* GetType(std::string_view typeName) {
    if (typeName.empty()) throw ArgumentException("Type name is invalid.");
    const std::string name(typeName);
    if (const auto cached = s_CachedTypes.find(name); cached != s_CachedTypes.end()) return cached->second;

    const AssemblySystem& registry = AssemblySystem::S();
    const Type* type = registry.FindType(typeName);
    if (type == nullptr) {
        const std::size_t comma = typeName.find(',');
        if (comma != std::string_view::npos) type = registry.FindType(typeName.substr(0, comma));
    }
    if (type != nullptr) s_CachedTypes.emplace(name, type);
    return type;
}

} // namespace Vantrel::Utility::Assembly
