// MultiDictionary<T, K, V>: a two-level map (T to K to V) for data looked up by two keys. It is itself the
// outer map, so every map operation works on it; an inner map is made by Add(t) and dropped by Remove(t, k)
// when its last entry goes.
#pragma once

#include "core/collections/OrderedMap.h"

namespace Vantrel {

template <class T, class K, class V> class MultiDictionary : public OrderedMap<T, OrderedMap<K, V>> {
public:
    using Inner = OrderedMap<K, V>;
    using Base = OrderedMap<T, Inner>;

    // Makes sure `t` has an inner map; an existing one keeps its entries.
    void Add(const T& t) { Base::try_emplace(t); }

    // The inner map of `t`, or null when it has none.
    Inner* operator[](const T& t) {
        const auto found = Base::find(t);
        return found == Base::end() ? nullptr : &found->second;
    }
    const Inner* operator[](const T& t) const {
        const auto found = Base::find(t);
        return found == Base::end() ? nullptr : &found->second;
    }

    // Removes (t, k); drops the inner map of `t` when it becomes empty. False when there was no such entry.
    bool Remove(const T& t, const K& k) {
        const auto found = Base::find(t);
        if (found == Base::end() || found->second.erase(k) == 0) return false;
        if (found->second.empty()) Base::erase(found);
        return true;
    }

    bool Contains(const T& t, const K& k) const {
        const auto found = Base::find(t);
        return found != Base::end() && found->second.contains(k);
    }
};

} // namespace Vantrel
