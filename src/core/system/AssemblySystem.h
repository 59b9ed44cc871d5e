// AssemblySystem: the class registry (classes by full name, classes by marker attribute) and the dispatcher
// of component systems: awake, destroy and deserialize when asked, update, late update and load once per
// pass. An exception thrown by one system is logged and the other systems still run.
#pragma once

#include "core/collections/OrderedMap.h"
#include "core/collections/OrderedSet.h"
#include "core/collections/UnOrderMultiMap.h"
#include "core/collections/UnOrderMultiMapSet.h"
#include "core/log/Log.h"
#include "core/singleton/Singleton.h"
#include "core/system/ISystemType.h"
#include "core/system/Type.h"
#include "core/utility/Exceptions.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Vantrel {

class Entity;

// A lookup of a class name the registry does not know, or a second registration of an instance identifier.
class RegistryError : public TracedError {
public:
    using TracedError::TracedError;
};

// The systems of every component class, by kind, in the order their classes were listed.
struct TypeSystems {
    OrderedMap<std::type_index, UnOrderMultiMap<std::type_index, ISystemType*>> typeSystemsMap;
    std::vector<std::unique_ptr<ISystemType>> instances;

    const std::vector<ISystemType*>* Find(std::type_index component, std::type_index kind) const;
};

class AssemblySystem : public Singleton<AssemblySystem> {
public:
    using TypeSet = OrderedSet<const Type*>;

    // Records the module under its name followed by ".dll" (replacing one of that name) and indexes the
    // classes of every recorded module.
    void Add(const TypeList& module);
    // Indexes the classes: names, marker sets in listing order, and one new instance of every system class.
    void Add(std::span<const std::shared_ptr<Type>> classes);

    // The recorded code modules under their names followed by ".dll", in the order first recorded.
    const OrderedMap<std::string, TypeList>& Assemblies() const { return assemblies; }

    // The classes carrying the marker, in listing order; an empty set when none does.
    const TypeSet& GetTypes(const Type& marker) const;
    template <class Marker> const TypeSet& GetTypes() const {
        static const TypeSet none;
        const Type* marker = FindType(std::type_index(typeid(Marker)));
        return marker ? GetTypes(*marker) : none;
    }

    // The class of that full name; throws RegistryError when there is none.
    const Type& GetType(std::string_view fullName) const;
    // The class of that full name, or null.
    const Type* FindType(std::string_view fullName) const;
    // The listed class of that C++ type, or null.
    const Type* FindType(std::type_index id) const;

    // A new instance of the class named `fullName` seen as a Base. An unknown name, a class that is no Base
    // or cannot be made is logged and gives null; nothing is constructed then.
    template <class Base> std::unique_ptr<Base> CreateInstance(std::string_view fullName) const {
        const Type* type = FindType(fullName);
        if (type == nullptr) {
            Log::E("unknown class: {0}", fullName);
            return nullptr;
        }
        if (!type->Is<Base>()) {
            Log::E("{0} is not a {1}", fullName, FullTypeName<Base>());
            return nullptr;
        }
        if (!type->CanCreate()) {
            Log::E("cannot create class: {0}", fullName);
            return nullptr;
        }
        return type->Create<Base>();
    }

    // Called when an entity's IsRegister flag changes.
    void RegisterSystem(Entity& component, bool isRegister);
    // Forgets a registered entity; its queued identifiers are dropped at their next pass.
    void Remove(std::int64_t instanceId);

    // Runs the component's awake systems of the arity of `a`.
    template <class... A> void Awake(Entity& component, const A&... a) {
        const auto systems = typeSystems;
        const auto* list = SystemsOf(*systems, component, std::type_index(typeid(IAwakeSystem<A...>)));
        if (list == nullptr) return;
        for (ISystemType* system : *list) {
            auto* awake = dynamic_cast<IAwakeSystem<A...>*>(system);
            if (awake == nullptr) continue;
            try {
                awake->Run(component, a...);
            } catch (...) {
                Log::E(std::current_exception());
            }
        }
    }

    void Destroy(Entity& component);
    void Deserialize(Entity& component);

    // One pass over the entities with systems of the kind, in registration order.
    void Update();
    void LateUpdate();
    void Load();

private:
    template <class Kind> void RunOne(Entity& component, std::type_index kind);
    template <class Kind> void RunPass(std::deque<std::int64_t>& current, std::deque<std::int64_t>& next);
    static const std::vector<ISystemType*>* SystemsOf(const TypeSystems& systems, const Entity& component,
                                                      std::type_index kind);

    std::shared_ptr<TypeSystems> typeSystems = std::make_shared<TypeSystems>();
    std::deque<std::int64_t> updates;
    std::deque<std::int64_t> updates2;
    std::deque<std::int64_t> loaders;
    std::deque<std::int64_t> loaders2;
    std::deque<std::int64_t> lateUpdates;
    std::deque<std::int64_t> lateUpdates2;
    std::unordered_map<std::int64_t, Entity*> allEntities;
    OrderedMap<std::string, TypeList> assemblies;
    OrderedMap<std::string, std::shared_ptr<Type>> allTypes;
    std::unordered_map<std::type_index, const Type*> typesById;
    // Every class description ever added, so the marker sets never point at a freed one.
    std::vector<std::shared_ptr<Type>> described;
    UnOrderMultiMapSet<const Type*, const Type*> types;
};

} // namespace Vantrel
