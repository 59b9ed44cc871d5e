// ECSGrowArr<T>: a growable array with explicit storage and count. Storage doubles when an Add finds it full;
// indexing reaches any slot of the storage and is checked against it.
#pragma once

#include "core/log/Log.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vantrel {

template <class T> class ECSGrowArr {
public:
    // A capacity of 0 or less logs "Capacity should be greater than zero." and leaves the array without
    // storage; the first Add or EnsureCapacity then gives it some.
    explicit ECSGrowArr(int capacity) {
        if (capacity <= 0) {
            Log::E("Capacity should be greater than zero.");
            return;
        }
        Resize(static_cast<std::size_t>(capacity));
    }

    // The slots of the storage; Count of them are in use.
    T* Items() const { return m_Items.get(); }
    int Count = 0;
    int Capacity() const { return static_cast<int>(m_Capacity); }

    // Puts the item at Count, doubling the storage first when it is full.
    void Add(T item) {
        if (static_cast<std::size_t>(Count) >= m_Capacity) Resize(m_Capacity == 0 ? 1 : m_Capacity * 2);
        m_Items[static_cast<std::size_t>(Count)] = std::move(item);
        ++Count;
    }

    // When the storage is smaller than `count`, doubles it until it is larger.
    void EnsureCapacity(int count) {
        if (count < 0 || m_Capacity >= static_cast<std::size_t>(count)) return;
        std::size_t size = m_Capacity == 0 ? 1 : m_Capacity;
        while (size <= static_cast<std::size_t>(count))
            size *= 2;
        Resize(size);
    }

    // The slot in place; an index outside the storage throws std::out_of_range.
    T& operator[](int index) { return m_Items[Checked(index)]; }
    const T& operator[](int index) const { return m_Items[Checked(index)]; }

private:
    std::size_t Checked(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= m_Capacity)
            throw std::out_of_range("ECSGrowArr index " + std::to_string(index) + " outside capacity " +
                                    std::to_string(m_Capacity));
        return static_cast<std::size_t>(index);
    }

    void Resize(std::size_t capacity) {
        auto items = std::make_unique<T[]>(capacity);
        for (std::size_t i = 0; i < m_Capacity; ++i)
            items[i] = std::move(m_Items[i]);
        m_Items = std::move(items);
        m_Capacity = capacity;
    }

    std::unique_ptr<T[]> m_Items;
    std::size_t m_Capacity = 0;
};

} // namespace Vantrel
