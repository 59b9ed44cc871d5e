// Filters of the entity-component-system sketch: ECSFilter<> collects the entities that hold at least one of
// its component classes; ECSFilter<T> is the filter on one record class T.
#pragma once

#include "core/ecs/ECSComponent.h"
#include "core/ecs/ECSEntity.h"
#include "core/ecs/ECSGrowArr.h"
#include "core/log/Log.h"
#include "core/system/Type.h"

#include <algorithm>
#include <vector>

namespace Vantrel {

template <class T = void> class ECSFilter;

template <> class ECSFilter<void> {
public:
    virtual ~ECSFilter() = default;

    // Listed filter classes can be handed out as filters.
    template <class Self> static void Describe(TypeBuilder<Self>& type) { type.template As<ECSFilter<>>(); }

    // True when the entity holds at least one of the filter's component classes.
    bool IsCompatible(const ECSEntityData& entityData) const {
        return std::any_of(m_TypeList.begin(), m_TypeList.end(), [&](int type) {
            return std::find(entityData.m_TypeList.begin(), entityData.m_TypeList.end(), type) !=
                   entityData.m_TypeList.end();
        });
    }
    virtual void OnAddEntity(const ECSEntity& entity) = 0;

    std::vector<int> m_TypeList;
    ECSGrowArr<ECSEntity> m_EntityArr{16};
    ECSWorld* m_World = nullptr;
};

template <class T> class ECSFilter : public ECSFilter<> {
public:
    ECSFilter() { m_TypeList.push_back(ECSComponentType<T>::TypeIndex()); }

    // Lists the entity once; one already listed logs "Filter has add entity.".
    void OnAddEntity(const ECSEntity& entity) override {
        for (int i = 0; i < m_EntityArr.Count; ++i) {
            if (m_EntityArr[i].m_Id == entity.m_Id) {
                Log::I("Filter has add entity.");
                return;
            }
        }
        m_EntityArr.Add(entity);
    }
};

} // namespace Vantrel
