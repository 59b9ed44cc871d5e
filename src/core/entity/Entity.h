// Entity: a node of the framework's object tree. It has children (keyed by Id) and components (one per exact
// class, themselves entities); its behaviour lives in component systems that AssemblySystem runs when it is
// added, every frame, and when it is disposed. Parents own their children and components.
//
// Entities are always owned by std::shared_ptr (Create, AddComponent and AddChild make them so); a disposed
// entity stays valid memory for as long as someone holds it. What an entity registers (listeners, tickers,
// timers) ends when it is disposed; an entity taken again from the pool starts a new life.
#pragma once

#include "core/collections/OrderedMap.h"
#include "core/entity/DisposableObject.h"
#include "core/entity/EntityPool.h"
#include "core/id/IdGenerator.h"
#include "core/life/Lifetime.h"
#include "core/system/AssemblySystem.h"
#include "core/system/TypeName.h"
#include "core/utility/Exceptions.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Vantrel {

class Type;

enum class EntityStatus : std::uint8_t {
    None = 0,
    IsFromPool = 1,
    IsRegister = 2,
    IsComponent = 4,
    IsCreated = 8,
    IsNew = 16,
};

// A misuse of the tree: duplicate component, missing or self parent, parent without domain, null domain.
class EntityError : public TracedError {
public:
    using TracedError::TracedError;
};

class Entity : public DisposableObject, public Lifetime, public std::enable_shared_from_this<Entity> {
public:
    using ChildMap = OrderedMap<std::int64_t, std::shared_ptr<Entity>>;
    using ComponentMap = OrderedMap<std::type_index, std::shared_ptr<Entity>>;

    Entity() = default;
    ~Entity() override;

    // The identity of the current live incarnation; 0 before the first attachment and after disposal.
    std::int64_t InstanceId() const { return instanceId; }
    bool IsDisposed() const { return instanceId == 0; }

    // The logical identity: a component carries its owner's, a child a fresh or given one.
    std::int64_t Id = 0;

    bool IsFromPool() const { return Has(EntityStatus::IsFromPool); }
    void SetIsFromPool(bool value) { Set(EntityStatus::IsFromPool, value); }
    // Changing it registers the entity with AssemblySystem (true) or removes it (false).
    bool IsRegister() const { return Has(EntityStatus::IsRegister); }
    void SetIsRegister(bool value);
    bool IsComponent() const { return Has(EntityStatus::IsComponent); }
    void SetIsComponent(bool value) { Set(EntityStatus::IsComponent, value); }
    bool IsCreated() const { return Has(EntityStatus::IsCreated); }
    void SetIsCreated(bool value) { Set(EntityStatus::IsCreated, value); }
    bool IsNew() const { return Has(EntityStatus::IsNew); }
    void SetIsNew(bool value) { Set(EntityStatus::IsNew, value); }

    Entity* Parent() const { return parent; }
    // Hangs this entity under `value` as a child (see the steps in Entity.cpp).
    void SetParent(Entity* value);
    // Hangs this entity under `value` as its component of this exact class.
    void SetComponentParent(Entity* value);
    Entity* Domain() const { return domain; }
    // The first domain gives the entity its InstanceId and registers it; the subtree follows.
    void SetDomain(Entity* value);

    // The maps, made when absent.
    ChildMap& Children();
    ComponentMap& Components();
    // Children waiting to be attached: moved under this entity, in order, when it first gets a domain. A
    // reader of stored entities would fill it; made when absent.
    std::vector<std::shared_ptr<Entity>>& ChildrenDB();

    // A fresh, unattached entity (from the pool when asked): Id 0, IsCreated and IsNew set. Null when the
    // class is no entity or cannot be made.
    static std::shared_ptr<Entity> Create(const Type& type, bool isFromPool);
    template <class T> static std::shared_ptr<T> Create(bool isFromPool);

    // Attaches an existing entity as a component; no awake systems run and its Id is kept.
    Entity* AddComponent(std::shared_ptr<Entity> component);
    // Creates, attaches (Id = owner's) and awakes a component of that class.
    Entity* AddComponent(const Type& type, bool isFromPool = false);
    // As above for K; the values `p` go to the awake systems of the same arity: AddComponent<K, int>(5).
    template <class K, class... P> K* AddComponent(const P&... p, bool isFromPool = false);

    // The component stored under exactly that class, or null.
    template <class K> K* GetComponent() const;
    Entity* GetComponent(std::type_index type) const;

    template <class K> void RemoveComponent();
    void RemoveComponent(std::type_index type);
    // Removes and disposes the component stored under `component`'s class only when it is that same
    // incarnation (equal InstanceId).
    void RemoveComponent(Entity* component);

    // Attaches an existing entity as a child; no awake systems run and its Id is kept.
    Entity* AddChild(std::shared_ptr<Entity> entity);
    // Creates a child with a fresh Id, attaches and awakes it with up to four values: AddChild<T, int>(5).
    template <class T, class... A> T* AddChild(const A&... a, bool isFromPool = false);
    // As AddChild with the given Id and up to three values.
    template <class T, class... A> T* AddChildWithId(std::int64_t id, const A&... a, bool isFromPool = false);

    template <class K> K* GetChild(std::int64_t id) const;
    template <class T> T* GetParent() const;

    // Listed entity classes can be made by the registry as an Entity. A class that declares its own Describe
    // calls this one too.
    template <class Self> static void Describe(TypeBuilder<Self>& type) { type.template As<Entity>(); }

    // Unregisters, disposes components then children, runs the destroy systems, detaches, and goes back to
    // the pool when it came from there. A second call does nothing.
    void Dispose() override;
    using DisposableObject::Dispose;

protected:
    bool Has(EntityStatus flag) const { return (status & static_cast<std::uint8_t>(flag)) != 0; }
    void Set(EntityStatus flag, bool value) {
        if (value)
            status |= static_cast<std::uint8_t>(flag);
        else
            status &= static_cast<std::uint8_t>(~static_cast<std::uint8_t>(flag));
    }
    std::string ClassName() const;
    void RemoveFromChildren(const Entity& child);
    bool AcceptsParent(Entity* value) const;
    void LeaveParent();
    void RemoveFromComponents(const Entity& component);
    // Moves the entities of childrenDB into the children.
    void AttachWaitingChildren();

    std::int64_t instanceId = 0;
    std::uint8_t status = 0;
    Entity* parent = nullptr;
    Entity* domain = nullptr;
    std::unique_ptr<ChildMap> children;
    std::unique_ptr<ComponentMap> components;
    std::unique_ptr<std::vector<std::shared_ptr<Entity>>> childrenDB;

private:
    template <class T, class... A> T* AttachChild(std::int64_t id, bool isFromPool, const A&... a);
};

template <class T> std::shared_ptr<T> Entity::Create(bool isFromPool) {
    static_assert(std::is_base_of_v<Entity, T>, "not an entity");
    std::shared_ptr<Entity> pooled =
        isFromPool ? EntityPool::Instance().Take(std::type_index(typeid(T))) : nullptr;
    std::shared_ptr<T> entity =
        pooled ? std::static_pointer_cast<T>(std::move(pooled)) : std::make_shared<T>();
    entity->RenewLife();
    entity->Id = 0;
    entity->SetIsFromPool(isFromPool);
    entity->SetIsCreated(true);
    entity->SetIsNew(true);
    return entity;
}

template <class K, class... P> K* Entity::AddComponent(const P&... p, bool isFromPool) {
    static_assert(std::is_base_of_v<Entity, K>, "not an entity");
    static_assert(sizeof...(P) <= 3, "components take at most three awake values");
    if (components && components->contains(std::type_index(typeid(K))))
        throw EntityError("entity already has component: " + FullTypeName<K>());
    std::shared_ptr<K> component = Create<K>(isFromPool);
    component->Id = Id;
    component->SetComponentParent(this);
    AssemblySystem::S().Awake(*component, p...);
    return component.get();
}

template <class K> K* Entity::GetComponent() const {
    return static_cast<K*>(GetComponent(std::type_index(typeid(K))));
}

template <class K> void Entity::RemoveComponent() {
    if (IsDisposed() || !components) return;
    RemoveComponent(std::type_index(typeid(K)));
}

template <class T, class... A> T* Entity::AttachChild(std::int64_t id, bool isFromPool, const A&... a) {
    static_assert(std::is_base_of_v<Entity, T>, "not an entity");
    std::shared_ptr<T> child = Create<T>(isFromPool);
    child->Id = id;
    child->SetParent(this);
    AssemblySystem::S().Awake(*child, a...);
    return child.get();
}

template <class T, class... A> T* Entity::AddChild(const A&... a, bool isFromPool) {
    static_assert(sizeof...(A) <= 4, "children take at most four awake values");
    return AttachChild<T>(IdGenerator::Instance().GenerateId(), isFromPool, a...);
}

template <class T, class... A> T* Entity::AddChildWithId(std::int64_t id, const A&... a, bool isFromPool) {
    static_assert(sizeof...(A) <= 3, "children with an id take at most three awake values");
    return AttachChild<T>(id, isFromPool, a...);
}

template <class K> K* Entity::GetChild(std::int64_t id) const {
    if (!children) return nullptr;
    const auto found = children->find(id);
    return found == children->end() ? nullptr : dynamic_cast<K*>(found->second.get());
}

template <class T> T* Entity::GetParent() const {
    return dynamic_cast<T*>(parent);
}

} // namespace Vantrel
