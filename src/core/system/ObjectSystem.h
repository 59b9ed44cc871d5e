// The base classes of component systems: stateless classes that give one component class T one moment of
// its life. A concrete system derives from one and writes the typed operation, for example
//     class ResAwakeSystem : public AwakeSystem<ResComponent> { void Awake(ResComponent& self) override; };
// and is listed with TypeList::Add<ResAwakeSystem>(); the base marks it with ObjectSystemAttribute.
#pragma once

#include "core/entity/Entity.h"
#include "core/system/BaseAttribute.h"
#include "core/system/ISystemType.h"
#include "core/system/Type.h"

#include <typeindex>

namespace Vantrel {

// Marks every class derived from a system base and lets the registry hand it out as an ISystemType.
struct SystemMarker {
    template <class Self> static void Describe(TypeBuilder<Self>& type) {
        type.template With<ObjectSystemAttribute>().template As<ISystemType>();
    }
};

template <class T, class... A>
class AwakeSystem : public SystemMarker, public ISystemType, public IAwakeSystem<A...> {
public:
    void Run(Entity& o, const A&... a) override { Awake(static_cast<T&>(o), a...); }
    std::type_index Type() const override { return typeid(T); }
    std::type_index SystemType() const override { return typeid(IAwakeSystem<A...>); }
    virtual void Awake(T& self, const A&... a) = 0;
};

template <class T> class UpdateSystem : public SystemMarker, public ISystemType, public IUpdateSystem {
public:
    void Run(Entity& o) override { Update(static_cast<T&>(o)); }
    std::type_index Type() const override { return typeid(T); }
    std::type_index SystemType() const override { return typeid(IUpdateSystem); }
    virtual void Update(T& self) = 0;
};

template <class T>
class LateUpdateSystem : public SystemMarker, public ISystemType, public ILateUpdateSystem {
public:
    void Run(Entity& o) override { LateUpdate(static_cast<T&>(o)); }
    std::type_index Type() const override { return typeid(T); }
    std::type_index SystemType() const override { return typeid(ILateUpdateSystem); }
    virtual void LateUpdate(T& self) = 0;
};

template <class T> class LoadSystem : public SystemMarker, public ISystemType, public ILoadSystem {
public:
    void Run(Entity& o) override { Load(static_cast<T&>(o)); }
    std::type_index Type() const override { return typeid(T); }
    std::type_index SystemType() const override { return typeid(ILoadSystem); }
    virtual void Load(T& self) = 0;
};

template <class T> class DestroySystem : public SystemMarker, public ISystemType, public IDestroySystem {
public:
    void Run(Entity& o) override { Destroy(static_cast<T&>(o)); }
    std::type_index Type() const override { return typeid(T); }
    std::type_index SystemType() const override { return typeid(IDestroySystem); }
    virtual void Destroy(T& self) = 0;
};

template <class T>
class DeserializeSystem : public SystemMarker, public ISystemType, public IDeserializeSystem {
public:
    void Run(Entity& o) override { Deserialize(static_cast<T&>(o)); }
    std::type_index Type() const override { return typeid(T); }
    std::type_index SystemType() const override { return typeid(IDeserializeSystem); }
    virtual void Deserialize(T& self) = 0;
};

} // namespace Vantrel
