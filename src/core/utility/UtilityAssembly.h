// Utility::Assembly: the program's code modules and their classes, classes by name over the type registry
// (AssemblySystem) with a cache of successful look-ups, and creation of instances by their parameterless
// constructor.
#pragma once

#include "core/system/Type.h"
#include "core/utility/Exceptions.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vantrel::Utility::Assembly {

// One code module: its full name (the registry's key, "Quorvane.dll") and its classes in listing order.
struct Module {
    std::string FullName;
    TypeList Types;
};

// The registry's modules in record order, taken when the list is first read while it is empty; modules
// recorded later are not added.
inline std::vector<Module> s_Assemblies;
// Names already found, compared exactly; a failed look-up is not stored.
inline std::unordered_map<std::string, const Type*> s_CachedTypes;

// The module list s_Assemblies.
const std::vector<Module>& GetAssemblies();
// Every class of every module, module by module in list order, each module's in its listing order.
std::vector<const Type*> GetTypes();
// Empties `results` and fills it as GetTypes() does. Throws ArgumentException "Results is invalid." for
// null.
void GetTypes(std::vector<const Type*>* results);

// The class of that full name ("Vantrel.ResComponent"), also given with its module ("Vantrel.ResComponent,
// Quorvane.dll"), which then must be a module of the list holding it; null when no module has it. Throws
// ArgumentException "Type name is invalid." for an empty name.
const Type* GetType(std::string_view typeName);

// A new instance of `type` seen as a Base. Throws InvalidOperationException when the class cannot be made or
// is not a Base.
template <class Base> std::unique_ptr<Base> CreateInstance(const Type& type) {
    std::unique_ptr<Base> instance = type.Create<Base>();
    if (!instance) throw InvalidOperationException("cannot create an instance of " + type.FullName());
    return instance;
}

// A new T by its parameterless constructor.
template <class T> std::unique_ptr<T> CreateInstance() {
    return std::unique_ptr<T>(new T());
}

} // namespace Vantrel::Utility::Assembly
