/*
 * Hands out entities numbered from 0 and builds filters on demand. An entity's id is also its slot
 * in m_EntityDataArr, and only ids below m_EntityDataCount are valid. A filter is looked up by its
 * exact class first; a missing one is created, stored and offered the entities already present.
 */
#include "core/ecs/ECSWorld.h"

#include "core/utility/Exceptions.h"

namespace Vantrel {

namespace {
constexpr int kInitialCapacity = 16;
}

ECSWorld::ECSWorld()
    : m_EntityArr(kInitialCapacity), m_FilterArr(kInitialCapacity), m_EntityDataArr(kInitialCapacity),
      m_PoolArr(kInitialCapacity) {
}

ECSEntity ECSWorld::AllocateEntity() {
    const ECSEntity entity(m_EntityDataCount, this);
    ++m_EntityDataCount;
    // The slot must exist before the write below: with 16 slots, the 17th entity raises the count
    // to 17 and the storage doubles to 32.
    m_EntityDataArr.EnsureCapacity(m_EntityDataCount);
    m_EntityDataArr[entity.m_Id].m_Id = entity.m_Id;
    m_EntityArr.Add(entity);
    return entity;
}

ECSEntityData* ECSWorld::GetEntityData(const ECSEntity& entity) {
    if (entity.m_World != this || entity.m_Id < 0 || entity.m_Id >= m_EntityDataCount) {
        Log::E("Invalid entity {0}.", entity.m_Id);
        return nullptr;
    }
    // Points into the growable storage, so an AllocateEntity that enlarges it leaves this pointer
    // dangling.
    return &m_EntityDataArr[entity.m_Id];
}

ECSFilter<>* ECSWorld::GetFilter(const Type* filterType, bool createIfNotExist) {
    if (filterType == nullptr) {
        Log::E("FilterType is Null.");
        return nullptr;
    }
    if (!filterType->Is<ECSFilter<>>()) {
        Log::E("Invalid filter type: {0}.", filterType->FullName());
        return nullptr;
    }
    // Checked after the class, so a null or non-filter class gives null even in a destroyed world.
    if (m_IsDestroyed) throw InvalidOperationException("EcsWorld already destroyed.");
    if (ECSFilter<>* found = FindFilter(filterType->Id())) return found;
    std::unique_ptr<ECSFilter<>> filter = filterType->Create<ECSFilter<>>();
    if (!filter) {
        Log::E("Invalid filter type: {0}.", filterType->FullName());
        return nullptr;
    }
    return AddFilter(std::move(filter));
}

ECSFilter<>* ECSWorld::FindFilter(std::type_index filterType) const {
    for (int i = 0; i < m_FilterArr.Count; ++i)
        if (std::type_index(typeid(*m_FilterArr[i])) == filterType) return m_FilterArr[i].get();
    return nullptr;
}

ECSFilter<>* ECSWorld::AddFilter(std::unique_ptr<ECSFilter<>> filter) {
    if (m_IsDestroyed) throw InvalidOperationException("EcsWorld already destroyed.");
    // This pointer stays good after the move and when m_FilterArr grows, since only the owning
    // pointers change place.
    ECSFilter<>* added = filter.get();
    added->m_World = this;
    m_FilterArr.Add(std::move(filter));
    for (int id = 0; id < m_EntityDataCount; ++id) {
        const ECSEntityData& data = m_EntityDataArr[id];
        if (!data.m_TypeList.empty() && added->IsCompatible(data)) added->OnAddEntity(ECSEntity(id, this));
    }
    return added;
}

} // namespace Vantrel
