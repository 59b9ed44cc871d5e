// The kinds of component systems: one interface per moment of a component's life. A system's SystemType()
// names its kind by the interface's type, so IAwakeSystem<> and IAwakeSystem<int> are different kinds.
#pragma once

#include <typeindex>

namespace Vantrel {

class Entity;

class ISystemType {
public:
    virtual ~ISystemType() = default;
    // The component class the system serves.
    virtual std::type_index Type() const = 0;
    // The system's kind (the interface below it implements).
    virtual std::type_index SystemType() const = 0;
};

// Awake with zero to four extra values.
template <class... A> class IAwakeSystem {
public:
    static_assert(sizeof...(A) <= 4, "awake systems take at most four extra values");
    virtual ~IAwakeSystem() = default;
    virtual void Run(Entity& o, const A&... a) = 0;
};

class IUpdateSystem {
public:
    virtual ~IUpdateSystem() = default;
    virtual void Run(Entity& o) = 0;
};

class ILateUpdateSystem {
public:
    virtual ~ILateUpdateSystem() = default;
    virtual void Run(Entity& o) = 0;
};

class ILoadSystem {
public:
    virtual ~ILoadSystem() = default;
    virtual void Run(Entity& o) = 0;
};

class IDestroySystem {
public:
    virtual ~IDestroySystem() = default;
    virtual void Run(Entity& o) = 0;
};

class IDeserializeSystem {
public:
    virtual ~IDeserializeSystem() = default;
    virtual void Run(Entity& o) = 0;
};

} // namespace Vantrel
