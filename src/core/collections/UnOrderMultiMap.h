// UnOrderMultiMap<T, K>: a map from a key to a list of values, duplicates allowed, kept in the order added.
// A list is made by the first Add for its key and dropped when Remove takes its last element.
#pragma once

#include "core/collections/OrderedMap.h"

#include <algorithm>
#include <vector>

namespace Vantrel {

template <class T, class K> class UnOrderMultiMap : public OrderedMap<T, std::vector<K>> {
public:
    using List = std::vector<K>;
    using Base = OrderedMap<T, List>;

    // Appends `k` to the list of `t`, also when an equal value is already there.
    void Add(const T& t, const K& k) { Base::try_emplace(t).first->second.push_back(k); }

    // Removes the first element equal to `k`; false when `t` has no list or the list has no such value.
    bool Remove(const T& t, const K& k) {
        const auto found = Base::find(t);
        if (found == Base::end()) return false;
        List& list = found->second;
        const auto item = std::find(list.begin(), list.end(), k);
        if (item == list.end()) return false;
        list.erase(item);
        if (list.empty()) Base::erase(found);
        return true;
    }

    // A copy of the list of `t`; empty when it has none.
    List GetAll(const T& t) const {
        const auto found = Base::find(t);
        return found == Base::end() ? List{} : found->second;
    }

    // The stored list of `t` itself (changes to it change the map), or null when it has none.
    List* operator[](const T& t) {
        const auto found = Base::find(t);
        return found == Base::end() ? nullptr : &found->second;
    }
    const List* operator[](const T& t) const {
        const auto found = Base::find(t);
        return found == Base::end() ? nullptr : &found->second;
    }

    // The first element of the list of `t`; the default value when it has none or it is empty.
    K GetOne(const T& t) const {
        const auto found = Base::find(t);
        return found == Base::end() || found->second.empty() ? K{} : found->second.front();
    }

    bool Contains(const T& t, const K& k) const {
        const auto found = Base::find(t);
        return found != Base::end() &&
               std::find(found->second.begin(), found->second.end(), k) != found->second.end();
    }
};

} // namespace Vantrel
