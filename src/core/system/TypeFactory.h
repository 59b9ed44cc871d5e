// TypeFactory<Base>: the classes one kind of object can be created from by name (guide commands, adapters,
// panels...). Classes join explicitly, by C++ type or by their full name in the type registry; a name that is
// unknown, or a class that is no Base, is logged and skipped before anything is constructed.
#pragma once

#include "core/collections/OrderedMap.h"
#include "core/log/Log.h"
#include "core/system/AssemblySystem.h"
#include "core/system/TypeName.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantrel {

template <class Base> class TypeFactory {
public:
    using Creator = std::function<std::unique_ptr<Base>()>;

    // Adds T under its full name (replacing an earlier class of that name).
    template <class T> void Register() {
        static_assert(std::is_base_of_v<Base, T>, "T does not derive from Base");
        static_assert(std::has_virtual_destructor_v<Base>, "instances are owned through their base");
        creators.insert_or_assign(FullTypeName<T>(),
                                  [] { return std::unique_ptr<Base>(std::make_unique<T>()); });
    }

    // Adds the registry's class of that full name; false (logged) when it is unknown, no Base or abstract.
    bool Register(std::string_view fullName) {
        const Type* type = AssemblySystem::S().FindType(fullName);
        if (type == nullptr) {
            Log::E("unknown class: {0}", fullName);
            return false;
        }
        if (!type->Is<Base>()) {
            Log::E("{0} is not a {1}", fullName, FullTypeName<Base>());
            return false;
        }
        if (!type->CanCreate()) {
            Log::E("cannot create class: {0}", fullName);
            return false;
        }
        creators.insert_or_assign(std::string(fullName), [type] { return type->Create<Base>(); });
        return true;
    }

    bool Contains(std::string_view name) const { return creators.contains(std::string(name)); }

    // A new instance of the class registered under `name`; null (logged) when there is none.
    std::unique_ptr<Base> Create(std::string_view name) const {
        const auto found = creators.find(std::string(name));
        if (found == creators.end()) {
            Log::E("unknown class: {0}", name);
            return nullptr;
        }
        return found->second();
    }

    void Clear() { creators.clear(); }

private:
    OrderedMap<std::string, Creator> creators;
};

} // namespace Vantrel
