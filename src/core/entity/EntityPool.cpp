/*
 * Keeps idle entities in one queue per dynamic class: Recycle appends at the back and Take removes
 * from the front, so the pool co-owns an entity only until it is handed out.
 */
#include "core/entity/EntityPool.h"

#include "core/entity/Entity.h"
#include "core/system/Type.h"

namespace Vantrel {

EntityPool& EntityPool::Instance() {
    static EntityPool instance;
    return instance;
}

std::shared_ptr<Entity> EntityPool::Fetch(const Type& type) {
    if (std::shared_ptr<Entity> pooled = Take(type.Id())) return pooled;
    return std::shared_ptr<Entity>(type.Create<Entity>());
}

std::shared_ptr<Entity> EntityPool::Take(std::type_index type) {
    const auto found = pool.find(type);
    if (found == pool.end() || found->second.empty()) return nullptr;
    std::shared_ptr<Entity> entity = std::move(found->second.front());
    found->second.pop_front();
    return entity;
}

void EntityPool::Recycle(std::shared_ptr<Entity> entity) {
    // Read before the move below empties the pointer; typeid looks through it at the real object,
    // so null is not accepted.
    const std::type_index type(typeid(*entity));
    pool[type].push_back(std::move(entity));
}

void EntityPool::Dispose() {
    pool.clear();
    DisposableObject::Dispose();
}

} // namespace Vantrel
