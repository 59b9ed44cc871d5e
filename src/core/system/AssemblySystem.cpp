/*
 * Indexes class descriptions by name, C++ type and marker, then builds one instance of each system
 * class and files it under component class and kind. RegisterSystem puts an entity into a queue
 * for each per-pass kind its class has, and Update, LateUpdate and Load each run through one
 * queue. Queues hold identifiers, not pointers, and allEntities tells whether an identifier is
 * still registered. Classes have to be added before entities register, because the queues are
 * chosen at that moment.
 */
#include "core/system/AssemblySystem.h"

#include "core/entity/Entity.h"

#include <string>
#include <utility>

namespace Vantrel {

const std::vector<ISystemType*>* TypeSystems::Find(std::type_index component, std::type_index kind) const {
    const auto found = typeSystemsMap.find(component);
    return found == typeSystemsMap.end() ? nullptr : found->second[kind];
}

const std::vector<ISystemType*>* AssemblySystem::SystemsOf(const TypeSystems& systems,
                                                           const Entity& component, std::type_index kind) {
    // The match is on the exact class: systems listed for a base class are not found for a
    // component of a derived one.
    return systems.Find(std::type_index(typeid(component)), kind);
}

void AssemblySystem::Add(const TypeList& module) {
    assemblies.insert_or_assign(module.Name() + ".dll", module);
    std::vector<std::shared_ptr<Type>> classes;
    // Collects the classes of all recorded modules again, so markers in one module are also
    // matched against classes of another.
    for (const auto& [name, recorded] : assemblies)
        classes.insert(classes.end(), recorded.Types().begin(), recorded.Types().end());
    Add(classes);
}

void AssemblySystem::Add(std::span<const std::shared_ptr<Type>> classes) {
    // This loop must finish before the marker loops, which read typesById. When two descriptions
    // share a C++ type the later one wins, and both then lead to the same pointer in the marker
    // sets.
    for (const auto& type : classes) {
        allTypes.insert_or_assign(type->FullName(), type);
        typesById[type->Id()] = type.get();
        described.push_back(type);
    }

    std::vector<const Type*> markers;
    for (const auto& type : classes)
        if (type->IsAttribute() && !type->IsAbstract() &&
            type->Id() != std::type_index(typeid(BaseAttribute)))
            markers.push_back(typesById[type->Id()]);

    for (const Type* marker : markers)
        for (const auto& type : classes)
            if (!type->IsAbstract() && type->IsMarkedWith(*marker)) types.Add(marker, typesById[type->Id()]);

    // Built aside and swapped in at the end. A dispatch already running holds its own shared
    // pointer to the old table, so its system instances stay alive until it is done, even if a
    // system calls Add.
    auto systems = std::make_shared<TypeSystems>();
    for (const Type* type : GetTypes<ObjectSystemAttribute>()) {
        std::unique_ptr<ISystemType> system = type->Create<ISystemType>();
        if (!system) continue;
        // The raw pointer is filed before the move below; moving the unique_ptr does not move the
        // instance, so the pointer stays valid as long as this table.
        systems->typeSystemsMap[system->Type()].Add(system->SystemType(), system.get());
        systems->instances.push_back(std::move(system));
    }
    typeSystems = std::move(systems);
}

const AssemblySystem::TypeSet& AssemblySystem::GetTypes(const Type& marker) const {
    const auto found = typesById.find(marker.Id());
    // The sets are keyed by the address of the listed description, so a different description of
    // the same C++ type is first translated to that one.
    return types[found == typesById.end() ? &marker : found->second];
}

const Type& AssemblySystem::GetType(std::string_view fullName) const {
    const Type* type = FindType(fullName);
    if (type == nullptr)
        throw RegistryError("The given key '" + std::string(fullName) +
                            "' was not present in the dictionary.");
    return *type;
}

const Type* AssemblySystem::FindType(std::string_view fullName) const {
    const auto found = allTypes.find(std::string(fullName));
    return found == allTypes.end() ? nullptr : found->second.get();
}

const Type* AssemblySystem::FindType(std::type_index id) const {
    const auto found = typesById.find(id);
    return found == typesById.end() ? nullptr : found->second;
}

void AssemblySystem::RegisterSystem(Entity& component, bool isRegister) {
    const std::int64_t instanceId = component.InstanceId();
    if (!isRegister) {
        Remove(instanceId);
        return;
    }
    // The map keeps a plain pointer, so an entity must be removed before it is freed. A duplicate
    // identifier throws here, before any queue is touched.
    if (!allEntities.emplace(instanceId, &component).second)
        throw RegistryError("An item with the same key has already been added. Key: " +
                            std::to_string(instanceId));
    const auto found = typeSystems->typeSystemsMap.find(std::type_index(typeid(component)));
    if (found == typeSystems->typeSystemsMap.end()) return;
    const auto& kinds = found->second;
    if (kinds.contains(std::type_index(typeid(ILoadSystem)))) loaders.push_back(instanceId);
    if (kinds.contains(std::type_index(typeid(IUpdateSystem)))) updates.push_back(instanceId);
    if (kinds.contains(std::type_index(typeid(ILateUpdateSystem)))) lateUpdates.push_back(instanceId);
}

void AssemblySystem::Remove(std::int64_t instanceId) {
    // The queues are left alone, which avoids searching them; RunPass discards an identifier it no
    // longer finds here.
    allEntities.erase(instanceId);
}

template <class Kind> void AssemblySystem::RunOne(Entity& component, std::type_index kind) {
    const auto systems = typeSystems;
    const auto* list = SystemsOf(*systems, component, kind);
    if (list == nullptr) return;
    for (ISystemType* system : *list) {
        auto* typed = dynamic_cast<Kind*>(system);
        if (typed == nullptr) continue;
        try {
            typed->Run(component);
        } catch (...) {
            Log::E(std::current_exception());
        }
    }
}

// Runs the destroy systems only; the entity stays registered until Remove is called for it.
void AssemblySystem::Destroy(Entity& component) {
    RunOne<IDestroySystem>(component, std::type_index(typeid(IDestroySystem)));
}

void AssemblySystem::Deserialize(Entity& component) {
    RunOne<IDeserializeSystem>(component, std::type_index(typeid(IDeserializeSystem)));
}

template <class Kind>
void AssemblySystem::RunPass(std::deque<std::int64_t>& current, std::deque<std::int64_t>& next) {
    const std::type_index kind(typeid(Kind));
    // Entities to keep move from `current` to `next` in order. With 1, 2, 3 queued and 2 removed,
    // 1 and 3 run, `next` becomes 1, 3 and the swap makes it the queue of the next pass. An entity
    // registered by a system during the pass joins the back of `current` and still runs in this
    // pass.
    while (!current.empty()) {
        const std::int64_t instanceId = current.front();
        current.pop_front();
        const auto found = allEntities.find(instanceId);
        if (found == allEntities.end() || found->second->InstanceId() == 0) continue;
        Entity& entity = *found->second;
        const auto systems = typeSystems;
        if (SystemsOf(*systems, entity, kind) == nullptr) continue;
        // Queued again before its systems run, since they may remove the entity; the identifier is
        // then dropped in the next pass.
        next.push_back(instanceId);
        // Keeps the entity alive while its systems run, also when one of them disposes it.
        const std::shared_ptr<Entity> keep = entity.weak_from_this().lock();
        RunOne<Kind>(entity, kind);
    }
    std::swap(current, next);
}

void AssemblySystem::Update() {
    RunPass<IUpdateSystem>(updates, updates2);
}

void AssemblySystem::LateUpdate() {
    RunPass<ILateUpdateSystem>(lateUpdates, lateUpdates2);
}

void AssemblySystem::Load() {
    RunPass<ILoadSystem>(loaders, loaders2);
}

} // namespace Vantrel
