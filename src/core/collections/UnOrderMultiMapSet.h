// UnOrderMultiMapSet<T, K>: a map from a key to a set of distinct values, each set in insertion order.
// A set is made by the first Add for its key and dropped when Remove takes its last element.
#pragma once

#include "core/collections/OrderedMap.h"
#include "core/collections/OrderedSet.h"

namespace Vantrel {

template <class T, class K> class UnOrderMultiMapSet : public OrderedMap<T, OrderedSet<K>> {
public:
    using Set = OrderedSet<K>;
    using Base = OrderedMap<T, Set>;

    // Adds `k` to the set of `t`; a value already there changes nothing.
    void Add(const T& t, const K& k) { Base::try_emplace(t).first->second.insert(k); }

    // Removes `k`; drops the set of `t` when it becomes empty. False when there was no such value.
    bool Remove(const T& t, const K& k) {
        const auto found = Base::find(t);
        if (found == Base::end() || found->second.erase(k) == 0) return false;
        if (found->second.empty()) Base::erase(found);
        return true;
    }

    // The stored set of `t`; an empty set, not stored, when it has none.
    const Set& operator[](const T& t) const {
        static const Set empty;
        const auto found = Base::find(t);
        return found == Base::end() ? empty : found->second;
    }

    bool Contains(const T& t, const K& k) const {
        const auto found = Base::find(t);
        return found != Base::end() && found->second.contains(k);
    }

    // The collection seen as its base map.
    Base& GetDictionary() { return *this; }
    const Base& GetDictionary() const { return *this; }

    // The number of (t, k) pairs over all sets, not the number of keys.
    std::size_t Count() const {
        std::size_t total = 0;
        for (const auto& entry : *this)
            total += entry.second.size();
        return total;
    }
};

} // namespace Vantrel
