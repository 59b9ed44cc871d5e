// Systems of the entity-component-system sketch. A system lists the fields it wants filled in
// InjectFields; ECSSystems fills them when the system is added: the world, the world's filters by class,
// and objects offered with Inject.
#pragma once

#include "core/collections/OrderedMap.h"
#include "core/ecs/ECSFilter.h"
#include "core/ecs/ECSWorld.h"
#include "core/log/Log.h"
#include "core/system/TypeName.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Vantrel {

// Marks a listed field that injection leaves alone.
struct ECSIgnoreInjectAttribute {};

class ECSInjector;

class IECSSystem {
public:
    virtual ~IECSSystem() = default;
    virtual void Init() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void Destroy() {}
    // The key of the system among its ECSSystems; the class's full name unless overridden.
    virtual std::string ToString() const { return FullTypeName(typeid(*this)); }
    // Hands each field to be injected to the injector: injector("m_World", m_World).
    virtual void InjectFields(ECSInjector& injector) {}
};

// Fills the fields one system lists.
class ECSInjector {
public:
    ECSInjector(const IECSSystem& system, ECSWorld& world,
                const OrderedMap<std::type_index, void*>& injections)
        : m_System(system), m_World(world), m_Injections(injections) {}

    void operator()(std::string_view name, ECSWorld*& field) { field = &m_World; }
    // The filter base cannot say which filter is meant: logged, left as it is.
    void operator()(std::string_view name, ECSFilter<>*& field) {
        Log::E("Cant use ECSFilter type at \"{0}\" system for dependency injection, use generic version "
               "instead.",
               m_System.ToString());
    }
    // The world's filter of that class when it has one (none is made).
    template <class F>
    requires std::derived_from<F, ECSFilter<>> &&(!std::same_as<F, ECSFilter<>>)void
    operator()(std::string_view name, F*& field) {
        field = m_World.template FindFilter<F>();
    }
    // The object offered for that class, when there is one.
    template <class T> void operator()(std::string_view name, T*& field) {
        const auto found = m_Injections.find(std::type_index(typeid(T)));
        if (found != m_Injections.end()) field = static_cast<T*>(found->second);
    }
    template <class T> void operator()(std::string_view name, T& field, ECSIgnoreInjectAttribute) {}

private:
    const IECSSystem& m_System;
    ECSWorld& m_World;
    const OrderedMap<std::type_index, void*>& m_Injections;
};

class ECSSystems {
public:
    explicit ECSSystems(ECSWorld& world) : m_World(&world) {}

    // Adds the system under its ToString() and injects its fields; a key already there logs
    // "Systems contains <key>" and adds nothing, as does a null system.
    ECSSystems& Add(std::shared_ptr<IECSSystem> system);
    // Offers the object to the fields of its class in systems added later.
    template <class T> ECSSystems& Inject(T* object) {
        m_Injections.insert_or_assign(std::type_index(typeid(T)), static_cast<void*>(object));
        return *this;
    }
    void InjectData2System(IECSSystem& system, ECSWorld& world);

private:
    ECSWorld* m_World;
    OrderedMap<std::string, std::shared_ptr<IECSSystem>> m_SystemMap;
    OrderedMap<std::type_index, void*> m_Injections;
};

// Empty.
class ECSHelper {};

} // namespace Vantrel
