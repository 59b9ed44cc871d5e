// The per-class pools of component records: records are appended and addressed by index; indexes are never
// reused.
#pragma once

#include "core/ecs/ECSComponent.h"
#include "core/ecs/ECSGrowArr.h"

#include <stdexcept>
#include <string>
#include <typeindex>

namespace Vantrel {

class IECSComponentPool {
public:
    virtual ~IECSComponentPool() = default;
    virtual std::type_index ItemType() const = 0;
    virtual int TypeIndex() const = 0;
    virtual int Allocate() = 0;
    virtual void Recycle(int index) = 0;
};

template <class T> class ECSComponentPool : public IECSComponentPool {
public:
    explicit ECSComponentPool(int capacity) : m_Items(capacity) {}

    std::type_index ItemType() const override { return ECSComponentType<T>::Type(); }
    int TypeIndex() const override { return ECSComponentType<T>::TypeIndex(); }

    // Appends a default record; its index is the count before the call.
    int Allocate() override {
        const int index = m_Count;
        m_Items.Add(T{});
        ++m_Count;
        return index;
    }
    // The record in place; an index never allocated throws std::out_of_range.
    T& GetItem(int index) {
        if (index < 0 || index >= m_Count)
            throw std::out_of_range("no component record " + std::to_string(index));
        return m_Items[index];
    }
    void Recycle(int index) override {}

private:
    ECSGrowArr<T> m_Items;
    int m_Count = 0;
};

} // namespace Vantrel
