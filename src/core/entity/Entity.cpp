/*
 * Maintains the entity tree: an entity owns its children by Id and its components by class, and
 * points back to its parent. Attaching runs its checks, leaves the old parent, enters the new
 * parent's map and then takes over its domain. The first domain gives the entity its instanceId
 * and registers it, and a new domain spreads down the tree. Dispose unregisters the entity, zeroes
 * instanceId, disposes components and children, and then unlinks it from a live parent.
 */
#include "core/entity/Entity.h"

#include "core/log/Log.h"
#include "core/system/Type.h"

#include <string>
#include <utility>
#include <vector>

namespace Vantrel {

namespace {

std::string DuplicateKey(const std::string& key) {
    return "An item with the same key has already been added. Key: " + key;
}

// Copies the owning pointers, so callers can loop while the map itself changes, and an entry
// removed meanwhile stays alive until the loop ends.
template <class Map> std::vector<std::shared_ptr<Entity>> Snapshot(const Map& map) {
    std::vector<std::shared_ptr<Entity>> entities;
    entities.reserve(map.size());
    for (const auto& entry : map)
        entities.push_back(entry.second);
    return entities;
}

} // namespace

Entity::~Entity() {
    if (IsRegister()) AssemblySystem::S().Remove(instanceId);
}

std::string Entity::ClassName() const {
    return ShortTypeName(typeid(*this));
}

void Entity::SetIsRegister(bool value) {
    if (IsRegister() == value) return;
    if (value) {
        AssemblySystem::S().RegisterSystem(*this, true);
        Set(EntityStatus::IsRegister, true);
    } else {
        Set(EntityStatus::IsRegister, false);
        AssemblySystem::S().RegisterSystem(*this, false);
    }
}

Entity::ChildMap& Entity::Children() {
    if (!children) children = std::make_unique<ChildMap>();
    return *children;
}

std::vector<std::shared_ptr<Entity>>& Entity::ChildrenDB() {
    if (!childrenDB) childrenDB = std::make_unique<std::vector<std::shared_ptr<Entity>>>();
    return *childrenDB;
}

Entity::ComponentMap& Entity::Components() {
    if (!components) components = std::make_unique<ComponentMap>();
    return *components;
}

void Entity::RemoveFromChildren(const Entity& child) {
    if (!children) return;
    const auto found = children->find(child.Id);
    // Another entity may be stored under the same Id; only this very object is unlinked.
    if (found == children->end() || found->second.get() != &child) return;
    children->erase(found);
    if (children->empty()) children.reset();
}

void Entity::RemoveFromComponents(const Entity& component) {
    if (!components) return;
    const auto found = components->find(std::type_index(typeid(component)));
    if (found == components->end() || found->second.get() != &component) return;
    components->erase(found);
    if (components->empty()) components.reset();
}

// The checks every move makes first; false (logged) when `value` already is the parent.
bool Entity::AcceptsParent(Entity* value) const {
    if (value == nullptr) throw EntityError("cant set parent null: " + ClassName());
    if (value == this) throw EntityError("cant set parent self: " + ClassName());
    if (value->domain == nullptr)
        throw EntityError("cant set parent because parent domain is null: " + ClassName() + " " +
                          value->ClassName());
    // A parent holds an entity either as child or as component, so switching between the two under
    // the same parent is refused here as well.
    if (parent == value) {
        Log::E("重复设置了Parent: " + ClassName() + " parent: " + parent->ClassName());
        return false;
    }
    return true;
}

void Entity::LeaveParent() {
    if (parent != nullptr) {
        if (IsComponent())
            parent->RemoveFromComponents(*this);
        else
            parent->RemoveFromChildren(*this);
    }
}

// Every check runs before anything changes, so a refused move leaves both parents as they were.
void Entity::SetParent(Entity* value) {
    if (!AcceptsParent(value)) return;
    if (value->children && value->children->contains(Id)) throw EntityError(DuplicateKey(std::to_string(Id)));
    // Taken before leaving, because the old parent's map may hold the last owner. It throws when
    // no shared_ptr owns the entity, still before any change.
    std::shared_ptr<Entity> self = shared_from_this();
    LeaveParent();
    parent = value;
    // LeaveParent picks the map to search by the component flag, so the flag may change only after
    // it has run.
    SetIsComponent(false);
    value->Children().emplace(Id, std::move(self));
    SetDomain(value->domain);
}

void Entity::SetComponentParent(Entity* value) {
    if (!AcceptsParent(value)) return;
    // Components are keyed by their exact class, so a parent holds at most one of each.
    const std::type_index type(typeid(*this));
    if (value->components && value->components->contains(type))
        throw EntityError(DuplicateKey(FullTypeName(typeid(*this))));
    std::shared_ptr<Entity> self = shared_from_this();
    LeaveParent();
    parent = value;
    SetIsComponent(true);
    value->Components().emplace(type, std::move(self));
    SetDomain(value->domain);
}

void Entity::SetDomain(Entity* value) {
    if (value == nullptr) throw EntityError("domain cant set null: " + ClassName());
    // Ends the walk down a branch whose top already has this domain.
    if (domain == value) return;
    const bool first = domain == nullptr;
    domain = value;
    if (first) {
        // The id is set before registration, and waiting children join the map before the loop
        // below, which passes them the domain.
        instanceId = IdGenerator::Instance().GenerateInstanceId();
        SetIsRegister(true);
        AttachWaitingChildren();
    }
    if (children)
        for (const auto& child : Snapshot(*children))
            child->SetDomain(domain);
    if (components)
        for (const auto& component : Snapshot(*components))
            component->SetDomain(domain);
    SetIsCreated(true);
}

void Entity::AttachWaitingChildren() {
    if (!childrenDB) return;
    std::vector<std::shared_ptr<Entity>> waiting = std::exchange(*childrenDB, {});
    for (std::shared_ptr<Entity>& child : waiting) {
        child->SetIsComponent(false);
        child->parent = this;
        Children().emplace(child->Id, std::move(child));
    }
}

std::shared_ptr<Entity> Entity::Create(const Type& type, bool isFromPool) {
    std::shared_ptr<Entity> entity =
        isFromPool ? EntityPool::Instance().Fetch(type) : std::shared_ptr<Entity>(type.Create<Entity>());
    if (!entity) return nullptr;
    entity->Id = 0;
    entity->SetIsFromPool(isFromPool);
    entity->SetIsCreated(true);
    entity->SetIsNew(true);
    return entity;
}

Entity* Entity::AddComponent(std::shared_ptr<Entity> component) {
    if (!component) throw EntityError("cant add null component: " + ClassName());
    if (components && components->contains(std::type_index(typeid(*component))))
        throw EntityError("entity already has component: " + FullTypeName(typeid(*component)));
    component->SetComponentParent(this);
    return component.get();
}

Entity* Entity::AddComponent(const Type& type, bool isFromPool) {
    if (components && components->contains(type.Id()))
        throw EntityError("entity already has component: " + type.FullName());
    std::shared_ptr<Entity> component = Create(type, isFromPool);
    if (!component) throw EntityError("cant create component: " + type.FullName());
    // The component shares its owner's Id. Awake comes after attaching, so the component already
    // has its parent and domain by then.
    component->Id = Id;
    component->SetComponentParent(this);
    AssemblySystem::S().Awake(*component);
    return component.get();
}

Entity* Entity::GetComponent(std::type_index type) const {
    if (!components) return nullptr;
    const auto found = components->find(type);
    return found == components->end() ? nullptr : found->second.get();
}

void Entity::RemoveComponent(std::type_index type) {
    if (IsDisposed()) return;
    ComponentMap& map = Components();
    const auto found = map.find(type);
    if (found == map.end()) return;
    // Keeps the component alive past the erase. With the entry already gone, the component's own
    // Dispose finds nothing left to remove when it calls back into this parent.
    std::shared_ptr<Entity> component = found->second;
    map.erase(found);
    if (map.empty()) components.reset();
    component->Dispose();
}

void Entity::RemoveComponent(Entity* component) {
    if (IsDisposed() || !components || component == nullptr) return;
    const auto found = components->find(std::type_index(typeid(*component)));
    // When a component disposes itself, its instanceId is already 0; the stored pointer is the
    // same object, so 0 matches 0, and the Dispose below returns at once.
    if (found == components->end() || found->second->InstanceId() != component->InstanceId()) return;
    std::shared_ptr<Entity> stored = found->second;
    components->erase(found);
    if (components->empty()) components.reset();
    stored->Dispose();
}

Entity* Entity::AddChild(std::shared_ptr<Entity> entity) {
    if (!entity) throw EntityError("cant add null child: " + ClassName());
    entity->SetParent(this);
    return entity.get();
}

void Entity::Dispose() {
    // Zero means there is no life to end. It also stops nested calls, since instanceId is zeroed
    // before components and children are disposed.
    if (instanceId == 0) return;
    // Unlinking may drop the last other owner, so this pointer holds the entity to the end. It is
    // null when no shared_ptr owns the entity, and then nothing is recycled.
    const std::shared_ptr<Entity> keep = weak_from_this().lock();

    // Done while instanceId is still set, as that is the value the destructor removes an entity
    // by.
    SetIsRegister(false);
    instanceId = 0;
    EndLife();

    if (components) {
        for (const auto& component : Snapshot(*components))
            component->Dispose();
        components.reset();
    }
    if (children) {
        for (const auto& child : Snapshot(*children))
            child->Dispose();
        children.reset();
    }
    if (childrenDB) {
        childrenDB->clear();
        if (IsNew()) childrenDB.reset();
    }

    // Runs with components and children gone, but with domain and parent still set.
    AssemblySystem::S().Destroy(*this);
    domain = nullptr;

    // A parent being disposed drops its maps itself, so only a live one is asked to let go.
    if (parent != nullptr && !parent->IsDisposed()) {
        if (IsComponent())
            parent->RemoveComponent(this);
        else
            parent->RemoveFromChildren(*this);
    }
    parent = nullptr;

    DisposableObject::Dispose();

    if (IsFromPool() && keep) EntityPool::Instance().Recycle(keep);
    // Cleared last, because the steps above still ask for the entity's flags.
    status = 0;
}

} // namespace Vantrel
