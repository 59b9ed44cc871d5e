// Entities of the entity-component-system sketch: an entity is an index into its world's entity data, which
// lists the entity's component classes and the matching record indexes in each class's pool.
#pragma once

#include <cstdint>
#include <vector>

namespace Vantrel {

class ECSWorld;

struct ECSEntityData {
    int m_Id = 0;
    // Component type indexes of the entity, and the index of each one's record in its pool.
    std::vector<int> m_TypeList;
    std::vector<int> m_ObjectList;
};

class ECSEntity {
public:
    ECSEntity() = default;
    ECSEntity(int id, ECSWorld* world) : m_Id(id), m_World(world) {}

    // The entity's record of class T in place, added (and the world's filters told) when it has none yet.
    // Null, with "Invalid entity <id>." logged, for an entity its world does not know.
    template <class T> T* Get();

    int m_Id = 0;
    std::uint16_t m_Gen = 0;
    ECSWorld* m_World = nullptr;
};

} // namespace Vantrel
