// ECSWorld: the world of the entity-component-system sketch: its entities and their data, the filters made
// so far and one record pool per component class.
#pragma once

#include "core/ecs/ECSComponentPool.h"
#include "core/ecs/ECSEntity.h"
#include "core/ecs/ECSFilter.h"
#include "core/ecs/ECSGrowArr.h"
#include "core/singleton/Singleton.h"
#include "core/system/Type.h"
#include "core/utility/Exceptions.h"

#include <memory>
#include <typeindex>

namespace Vantrel {

class ECSWorld : public Singleton<ECSWorld> {
public:
    ECSWorld();
    ECSWorld(const ECSWorld&) = delete;
    ECSWorld& operator=(const ECSWorld&) = delete;
    ~ECSWorld() override = default;

    // A new entity of this world with the next data index.
    ECSEntity AllocateEntity();
    // The entity's data in place; null, with "Invalid entity <id>." logged, for an id the world never handed
    // out.
    ECSEntityData* GetEntityData(const ECSEntity& entity);

    // The filter of that class, made on first request and offered every entity that holds a component and
    // is compatible with it. A null class logs "FilterType is Null.", one that is not a filter (or cannot be
    // made) "Invalid filter type: <name>."; both give null. A destroyed world throws
    // InvalidOperationException "EcsWorld already destroyed.".
    ECSFilter<>* GetFilter(const Type* filterType, bool createIfNotExist);
    template <class F> F* GetFilter(bool createIfNotExist) {
        if (m_IsDestroyed) throw InvalidOperationException("EcsWorld already destroyed.");
        if (F* found = FindFilter<F>()) return found;
        return static_cast<F*>(AddFilter(std::make_unique<F>()));
    }
    // The filter of that class already made, or null.
    template <class F> F* FindFilter() const { return static_cast<F*>(FindFilter(typeid(F))); }

    // Called when an entity gets a component; filters are not kept up to date yet.
    void UpdateFilters(int typeIndex, const ECSEntity& entity, const ECSEntityData& entityData) {}

    // The record pool of T, made on first use.
    template <class T> ECSComponentPool<T>& GetPool() {
        const int typeIndex = ECSComponentType<T>::TypeIndex();
        m_PoolArr.EnsureCapacity(typeIndex + 1);
        std::unique_ptr<IECSComponentPool>& pool = m_PoolArr[typeIndex];
        if (!pool) pool = std::make_unique<ECSComponentPool<T>>(kPoolCapacity);
        return static_cast<ECSComponentPool<T>&>(*pool);
    }

    // The world hands out no more filters.
    void Destroy() { m_IsDestroyed = true; }

private:
    static constexpr int kPoolCapacity = 16;

    ECSFilter<>* FindFilter(std::type_index filterType) const;
    ECSFilter<>* AddFilter(std::unique_ptr<ECSFilter<>> filter);

    ECSGrowArr<ECSEntity> m_EntityArr;
    ECSGrowArr<std::unique_ptr<ECSFilter<>>> m_FilterArr;
    ECSGrowArr<ECSEntityData> m_EntityDataArr;
    ECSGrowArr<std::unique_ptr<IECSComponentPool>> m_PoolArr;
    int m_EntityDataCount = 0;
    bool m_IsDestroyed = false;
};

template <class T> T* ECSEntity::Get() {
    if (m_World == nullptr) {
        Log::E("Invalid entity {0}.", m_Id);
        return nullptr;
    }
    ECSEntityData* data = m_World->GetEntityData(*this);
    if (data == nullptr) return nullptr;
    const int typeIndex = ECSComponentType<T>::TypeIndex();
    ECSComponentPool<T>& pool = m_World->GetPool<T>();
    for (std::size_t i = 0; i < data->m_TypeList.size(); ++i)
        if (data->m_TypeList[i] == typeIndex) return &pool.GetItem(data->m_ObjectList[i]);
    data->m_TypeList.push_back(typeIndex);
    const int index = pool.Allocate();
    data->m_ObjectList.push_back(index);
    m_World->UpdateFilters(typeIndex, *this, *data);
    return &pool.GetItem(index);
}

} // namespace Vantrel
