// OrderedSet<K>: a hash set of distinct values that iterates in insertion order.
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

namespace Vantrel {

// Keeps each value twice: a list gives the iteration order, and a hash index maps the value to its
// list position, so lookup and removal need no walk through the list. Every change must keep the
// two in step, with one index entry per list element. The index can store list iterators because
// they stay valid while other elements come and go.
template <class K, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>> class OrderedSet {
public:
    using value_type = K;
    using size_type = std::size_t;
    using const_iterator = typename std::list<K>::const_iterator;
    using iterator = const_iterator;

    OrderedSet() = default;
    // A repeated value keeps its first place: {3, 1, 3} iterates as 3, 1.
    OrderedSet(std::initializer_list<K> items) {
        for (const K& item : items)
            insert(item);
    }
    // The index is rebuilt, not copied, as copied iterators would point into the list of `other`.
    OrderedSet(const OrderedSet& other) : items_(other.items_) { Reindex(); }
    // Moving the list hands over its nodes, so the moved index still points at the right elements.
    OrderedSet(OrderedSet&&) noexcept = default;
    OrderedSet& operator=(const OrderedSet& other) {
        if (this != &other) {
            items_ = other.items_;
            Reindex();
        }
        return *this;
    }
    OrderedSet& operator=(OrderedSet&&) noexcept = default;
    ~OrderedSet() = default;

    const_iterator begin() const noexcept { return items_.begin(); }
    const_iterator end() const noexcept { return items_.end(); }

    size_type size() const noexcept { return items_.size(); }
    bool empty() const noexcept { return items_.empty(); }
    void clear() noexcept {
        index_.clear();
        items_.clear();
    }

    bool contains(const K& value) const { return index_.contains(value); }
    size_type count(const K& value) const { return index_.count(value); }
    const_iterator find(const K& value) const {
        const auto found = index_.find(value);
        return found == index_.end() ? items_.end() : const_iterator(found->second);
    }

    // Appends `value` unless present; the bool tells whether it was appended.
    std::pair<const_iterator, bool> insert(const K& value) {
        if (const auto found = index_.find(value); found != index_.end()) return {found->second, false};
        items_.push_back(value);
        const auto item = std::prev(items_.end());
        // If the index cannot take the value, the list gives it up again, so both still agree when
        // the exception leaves.
        try {
            index_.emplace(value, item);
        } catch (...) {
            items_.pop_back();
            throw;
        }
        return {item, true};
    }

    size_type erase(const K& value) {
        const auto found = index_.find(value);
        if (found == index_.end()) return 0;
        // Read before the index entry that holds it goes.
        const auto item = found->second;
        index_.erase(found);
        items_.erase(item);
        return 1;
    }

    // Order counts: {1, 2} and {2, 1} are unequal.
    friend bool operator==(const OrderedSet& a, const OrderedSet& b) { return a.items_ == b.items_; }

private:
    void Reindex() {
        index_.clear();
        for (auto it = items_.begin(); it != items_.end(); ++it)
            index_.emplace(*it, it);
    }

    std::list<K> items_;
    std::unordered_map<K, typename std::list<K>::iterator, Hash, KeyEqual> index_;
};

} // namespace Vantrel
