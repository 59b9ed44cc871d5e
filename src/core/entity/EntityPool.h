// EntityPool: reusable entities by exact class, handed out oldest first. No cap.
#pragma once

#include "core/entity/DisposableObject.h"

#include <deque>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Vantrel {

class Entity;
class Type;

class EntityPool : public DisposableObject {
public:
    static EntityPool& Instance();

    // The oldest pooled entity of that class, else a new one; null when the class is no entity.
    std::shared_ptr<Entity> Fetch(const Type& type);
    // The oldest pooled entity of that class, or null.
    std::shared_ptr<Entity> Take(std::type_index type);
    // Appends the entity to the queue of its exact class.
    void Recycle(std::shared_ptr<Entity> entity);
    // Empties the whole pool.
    void Dispose() override;

private:
    std::unordered_map<std::type_index, std::deque<std::shared_ptr<Entity>>> pool;
};

} // namespace Vantrel
