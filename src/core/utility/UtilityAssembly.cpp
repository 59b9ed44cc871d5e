/*
 * Looks classes up by name over a module list that is taken from AssemblySystem on first use and
 * kept in s_Assemblies. GetTypes flattens that list. GetType asks its cache first, then the
 * registry or the list, and remembers a hit under the exact text it was given, so differently
 * spaced spellings of one name get separate entries.
 */
#include "core/utility/UtilityAssembly.h"

#include "core/system/AssemblySystem.h"

namespace Vantrel::Utility::Assembly {
namespace {

// Cuts spaces only, not tabs. The early return covers empty and all-space text, so the second
// search must find a character.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

const Type* FindIn(const Module& module, std::string_view fullName) {
    for (const auto& type : module.Types.Types())
        if (type->FullName() == fullName) return type.get();
    return nullptr;
}

// "Name, Module": the class in the module of that full name; null for a module not in the list.
const Type* FindQualified(std::string_view qualified) {
    // The text must hold a comma. The first one splits, so "A, B, C" asks for class "A" in module
    // "B, C".
    const std::size_t comma = qualified.find(',');
    const std::string_view name = Trim(qualified.substr(0, comma));
    const std::string_view module = Trim(qualified.substr(comma + 1));
    for (const Module& candidate : GetAssemblies())
        if (candidate.FullName == module) return FindIn(candidate, name);
    return nullptr;
}

} // namespace

const std::vector<Module>& GetAssemblies() {
    // While the registry has no modules the list stays empty and the next call tries again.
    if (s_Assemblies.empty())
        for (const auto& [name, module] : AssemblySystem::S().Assemblies())
            s_Assemblies.push_back(Module{name, module});
    return s_Assemblies;
}

std::vector<const Type*> GetTypes() {
    std::vector<const Type*> results;
    GetTypes(&results);
    return results;
}

void GetTypes(std::vector<const Type*>* results) {
    if (results == nullptr) throw ArgumentException("Results is invalid.");
    results->clear();
    for (const Module& module : GetAssemblies())
        for (const auto& type : module.Types.Types())
            results->push_back(type.get());
}

const Type* GetType(std::string_view typeName) {
    if (typeName.empty()) throw ArgumentException("Type name is invalid.");
    const std::string name(typeName);
    if (const auto cached = s_CachedTypes.find(name); cached != s_CachedTypes.end()) return cached->second;

    const Type* type = typeName.find(',') == std::string_view::npos ? AssemblySystem::S().FindType(typeName)
                                                                    : FindQualified(typeName);
    // Fallback for a plain name the registry did not find: "A" is retried as "A, Quorvane.dll" and
    // so on, module by module, until one matches.
    for (const Module& module : GetAssemblies()) {
        if (type != nullptr) break;
        type = FindQualified(name + ", " + module.FullName);
    }
    if (type != nullptr) s_CachedTypes.emplace(name, type);
    return type;
}

} // namespace Vantrel::Utility::Assembly
