// OrderedMap<K, V>: a hash map that iterates in insertion order. Elements live in list nodes that never move,
// so pointers and references to keys and values stay valid until their element is erased.
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Vantrel {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>> class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const value_type& item : items)
            emplace(item.first, item.second);
    }
    OrderedMap(const OrderedMap& other) : items_(other.items_) { Reindex(); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            // Built apart and swapped in: list assignment would assign elements, whose keys are const.
            std::list<value_type> copy(other.items_);
            items_.swap(copy);
            Reindex();
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    ~OrderedMap() = default;

    iterator begin() noexcept { return items_.begin(); }
    iterator end() noexcept { return items_.end(); }
    const_iterator begin() const noexcept { return items_.begin(); }
    const_iterator end() const noexcept { return items_.end(); }
    const_iterator cbegin() const noexcept { return items_.cbegin(); }
    const_iterator cend() const noexcept { return items_.cend(); }

    size_type size() const noexcept { return items_.size(); }
    bool empty() const noexcept { return items_.empty(); }
    void clear() noexcept {
        index_.clear();
        items_.clear();
    }

    iterator find(const K& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? items_.end() : found->second;
    }
    const_iterator find(const K& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? items_.cend() : const_iterator(found->second);
    }
    bool contains(const K& key) const { return index_.contains(key); }
    size_type count(const K& key) const { return index_.count(key); }

    V& at(const K& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) throw std::out_of_range("OrderedMap::at: key not found");
        return found->second->second;
    }
    const V& at(const K& key) const {
        const auto found = index_.find(key);
        if (found == index_.end()) throw std::out_of_range("OrderedMap::at: key not found");
        return found->second->second;
    }

    // The value of `key`, appended with a default value when absent.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    // Appends (key, V(args...)) unless the key is present; the bool tells whether it was appended.
    template <class... Args> std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        if (const auto found = index_.find(key); found != index_.end()) return {found->second, false};
        items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                            std::forward_as_tuple(std::forward<Args>(args)...));
        return {Index(std::prev(items_.end())), true};
    }

    // Builds a value_type from `args` and appends it unless its key is present.
    template <class... Args> std::pair<iterator, bool> emplace(Args&&... args) {
        std::list<value_type> node;
        node.emplace_back(std::forward<Args>(args)...);
        if (const auto found = index_.find(node.front().first); found != index_.end())
            return {found->second, false};
        items_.splice(items_.end(), node);
        return {Index(std::prev(items_.end())), true};
    }

    std::pair<iterator, bool> insert(const value_type& item) { return emplace(item); }

    // Replaces the value of a present key in place (its position stays), else appends.
    template <class M> std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        if (const auto found = index_.find(key); found != index_.end()) {
            found->second->second = std::forward<M>(value);
            return {found->second, false};
        }
        return try_emplace(key, std::forward<M>(value));
    }

    size_type erase(const K& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return 0;
        const iterator item = found->second;
        index_.erase(found);
        items_.erase(item);
        return 1;
    }
    iterator erase(const_iterator position) {
        index_.erase(position->first);
        return items_.erase(position);
    }

    // Moves the element of `key` to the end of the order; the element itself stays where it is in memory.
    // False when the key is absent.
    bool move_to_back(const K& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        items_.splice(items_.end(), items_, found->second);
        return true;
    }

    void swap(OrderedMap& other) noexcept {
        items_.swap(other.items_);
        index_.swap(other.index_);
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.items_ == b.items_; }

private:
    iterator Index(iterator item) {
        try {
            index_.emplace(item->first, item);
        } catch (...) {
            items_.erase(item);
            throw;
        }
        return item;
    }

    void Reindex() {
        index_.clear();
        for (auto it = items_.begin(); it != items_.end(); ++it)
            index_.emplace(it->first, it);
    }

    std::list<value_type> items_;
    std::unordered_map<K, iterator, Hash, KeyEqual> index_;
};

} // namespace Vantrel
