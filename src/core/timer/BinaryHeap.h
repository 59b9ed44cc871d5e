// BinaryHeap<T>: an array-backed binary heap of elements that know their own slot, the queue under Timer.
// Slot 0 is never used; the children of slot i are slots 2i and 2i+1. The heap does not own its elements.
#pragma once

#include "core/utility/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <span>
#include <stdexcept>
#include <vector>

namespace Vantrel {

// The contract of a heap element: its score, and the slot the heap keeps it in.
class IBinaryHeapElement {
public:
    virtual ~IBinaryHeapElement() = default;
    // Read anew at every comparison and never cached, so a score that changes while the element is
    // in a heap needs RebuildAtIndex with its slot.
    virtual float sortScore() const = 0;
    // Called by the heap whenever it places the element in a slot.
    virtual void setHeapIndex(int index) = 0;
};

enum class BinaryHeapSortMode { Min = 0, Max = 1 };

// Alone lets every new element climb by itself, cheap for a few; All appends the whole batch and
// reorders the entire heap once in linear time.
enum class BinaryHeapBuildMode { Alone = 1, All = 2 };

// Only slots 1 to m_LastChildIndex count. Later slots may keep old pointers after a removal, so
// reads must be bounded by that index and not by null.
template <class T>
requires std::derived_from<T, IBinaryHeapElement>
class BinaryHeap {
public:
    static constexpr float kGrowthFactor = 1.6f;
    // With 2^30 slots the last index is 2^30 - 1, so ProcolateDown's index * 2 + 1 comes to
    // INT_MAX and still fits an int.
    static constexpr int kMaxLength = 1 << 30;

    BinaryHeap(int minSize, BinaryHeapSortMode sortMode)
        : m_Array(static_cast<std::size_t>(std::max(minSize, 0)), nullptr), m_SortMode(sortMode) {}

    // One slot more than the data, because slot 0 stays empty; the inserts then never grow the
    // array.
    BinaryHeap(std::span<T* const> data, BinaryHeapSortMode sortMode)
        : m_Array(data.size() + 1, nullptr), m_SortMode(sortMode) {
        Insert(data, BinaryHeapBuildMode::Alone);
    }

    void Insert(T* element) {
        if (element == nullptr) throw NullReferenceException(kNullMessage);
        const int count = m_LastChildIndex + 1;
        if (count >= Length()) ResizeArray(-1);
        m_LastChildIndex = count;
        m_Array[static_cast<std::size_t>(count)] = element;
        // This also tells the element its slot, even when it does not climb.
        ProcolateUp(count);
    }

    void Insert(std::span<T* const> data, BinaryHeapBuildMode buildMode) {
        // Every pointer is checked before anything changes, so a null leaves the heap as it was.
        for (T* element : data)
            if (element == nullptr) throw NullReferenceException(kNullMessage);
        const int needed = m_LastChildIndex + static_cast<int>(data.size()) + 1;
        if (needed >= Length()) ResizeArray(needed);
        if (buildMode == BinaryHeapBuildMode::Alone) {
            for (T* element : data)
                Insert(element);
            return;
        }
        for (T* element : data) {
            ++m_LastChildIndex;
            m_Array[static_cast<std::size_t>(m_LastChildIndex)] = element;
            // SortAll starts only from parents, so a leaf that stays put learns its slot here.
            element->setHeapIndex(m_LastChildIndex);
        }
        SortAll();
    }

    T* Top() const { return m_LastChildIndex > 0 ? m_Array[1] : nullptr; }

    // The last element fills the root and sinks. Equal scores keep no insertion order: with A, B,
    // C tied in slots 1 to 3, popping A moves C to the top, so C leaves before B.
    T* Pop() {
        if (m_LastChildIndex == 0) return nullptr;
        T* top = m_Array[1];
        m_Array[1] = m_Array[static_cast<std::size_t>(m_LastChildIndex)];
        --m_LastChildIndex;
        ProcolateDown(1);
        return top;
    }

    void RemoveAt(int index) {
        if (index <= 0 || index > m_LastChildIndex) return;
        if (index == m_LastChildIndex) {
            m_Array[static_cast<std::size_t>(index)] = nullptr;
            --m_LastChildIndex;
            return;
        }
        T* last = m_Array[static_cast<std::size_t>(m_LastChildIndex)];
        m_Array[static_cast<std::size_t>(index)] = last;
        last->setHeapIndex(index);
        --m_LastChildIndex;
        // The moved element may come from another branch and belong higher. In Min order with
        // scores 1, 10, 2, 11, 12, 3, 4 in slots 1 to 7, removing slot 4 puts score 4 under 10,
        // and it climbs to slot 2.
        RebuildAtIndex(index);
    }

    // Restores the order after the element in `index` changed its score.
    void RebuildAtIndex(int index) {
        if (index <= 0 || index > m_LastChildIndex) return;
        if (index > 1 &&
            Better(*m_Array[static_cast<std::size_t>(index)], *m_Array[static_cast<std::size_t>(index / 2)]))
            ProcolateUp(index);
        else
            ProcolateDown(index);
    }

    void Sort(BinaryHeapSortMode sortMode) {
        if (sortMode == m_SortMode) return;
        m_SortMode = sortMode;
        SortAll();
    }

    void SortAll() {
        if (m_LastChildIndex < 2) return;
        // Bottom up from the last parent, so both subtrees are in order before their root sinks.
        // With 7 elements the calls take slots 3, 2, 1; slots 4 to 7 have no children.
        for (int i = m_LastChildIndex / 2; i >= 1; --i)
            ProcolateDown(i);
    }

    // The content of a slot; null for slot 0 and beyond the last element.
    T* GetElement(int index) const {
        if (index < 0 || index > m_LastChildIndex) return nullptr;
        return m_Array[static_cast<std::size_t>(index)];
    }

    bool HasValue() const { return m_LastChildIndex > 0; }

    void Clear() {
        m_Array.assign(10, nullptr);
        m_LastChildIndex = 0;
    }

    // Grows the array to `newSize` slots, or to the automatic size for a negative value. Every slot keeps its
    // index.
    void ResizeArray(int newSize) {
        const int length = Length();
        // Automatic growth takes the larger of 4 extra slots and 1.6 times the length: 4 becomes
        // 8, 10 becomes 16. The wide type keeps the sum from overflowing before the limit check.
        long long size = newSize;
        if (newSize < 0)
            size = std::max<long long>(length + 4LL, static_cast<long long>(std::nearbyint(
                                                         kGrowthFactor * static_cast<float>(length))));
        if (size > kMaxLength) throw std::overflow_error(kSizeMessage);
        if (size <= m_LastChildIndex) throw ArgumentException("BinaryHeap array too small for its elements");
        m_Array.resize(static_cast<std::size_t>(size), nullptr);
    }

    void ProcolateUp(int index) {
        if (index <= 0 || index > m_LastChildIndex) return;
        T* element = m_Array[static_cast<std::size_t>(index)];
        if (element == nullptr) return;
        // Worse parents slide down into the gap and the element is written once at the end. A tie
        // stops the climb.
        while (index > 1) {
            const int parent = index / 2;
            T* above = m_Array[static_cast<std::size_t>(parent)];
            if (!Better(*element, *above)) break;
            m_Array[static_cast<std::size_t>(index)] = above;
            above->setHeapIndex(index);
            index = parent;
        }
        m_Array[static_cast<std::size_t>(index)] = element;
        element->setHeapIndex(index);
    }

    void ProcolateDown(int index) {
        if (index <= 0 || index > m_LastChildIndex) return;
        T* element = m_Array[static_cast<std::size_t>(index)];
        if (element == nullptr) return;
        while (index * 2 <= m_LastChildIndex) {
            // The better child must rise, or it would end up below a worse sibling. On a tie the
            // left one is taken.
            int child = index * 2;
            if (child + 1 <= m_LastChildIndex && Better(*m_Array[static_cast<std::size_t>(child + 1)],
                                                        *m_Array[static_cast<std::size_t>(child)]))
                ++child;
            T* below = m_Array[static_cast<std::size_t>(child)];
            if (!Better(*below, *element)) break;
            m_Array[static_cast<std::size_t>(index)] = below;
            below->setHeapIndex(index);
            index = child;
        }
        m_Array[static_cast<std::size_t>(index)] = element;
        element->setHeapIndex(index);
    }

    int Count() const { return m_LastChildIndex; }
    int Length() const { return static_cast<int>(m_Array.size()); }
    BinaryHeapSortMode sortMode() const { return m_SortMode; }

private:
    static constexpr const char* kNullMessage = "BinaryHeap Not Support Insert Null Object";
    static constexpr const char* kSizeMessage =
        "Binary Heap Size really large (2^18). A heap size this large is probably the cause of pathfinding "
        "running in an infinite loop. \nRemove this check (in BinaryHeap) if you are sure that it is not "
        "caused "
        "by a bug";

    // Strictly better: smaller in Min order, larger in Max order.
    bool Better(const T& a, const T& b) const {
        return m_SortMode == BinaryHeapSortMode::Min ? a.sortScore() < b.sortScore()
                                                     : a.sortScore() > b.sortScore();
    }

    std::vector<T*> m_Array;
    // The last used slot and also the element count, since slot 0 is unused.
    int m_LastChildIndex = 0;
    BinaryHeapSortMode m_SortMode;
};

} // namespace Vantrel
