// The kinds of behaviour entries as the property panel edits them: where the selected item's entries of a
// kind live in the document, and the key rules by which each kind numbers its entries.
#pragma once

#include "editor/StageMgr.h"
#include "stage/data/StageData.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>

// How a kind keys its entries, and so where a new entry goes.
enum class KeyRule {
    // A running number, also stored in DataIndex; the entry's state is its own StateIndex field.
    DataIndex,
    // The state the entry belongs to, equal to its StateIndex: one entry per state.
    State,
    // As State; the container comes with the item (holding a state-0 entry) and is never made here.
    FixedState0,
    // A running number, also the first value of the entry's CounterID.
    TriggerCounter,
};

namespace ComKeys {

// One more than the largest of `floor` and every key of the entries.
template <class Entries> int NextKey(const Entries& entries, int floor) {
    int top = floor;
    for (const auto& entry : entries)
        top = std::max(top, entry.first);
    return top + 1;
}

} // namespace ComKeys

// A kind whose entries of an item sit in a container (Map: item ID to container; Entries: the container's
// map from key to entry). Every call works on the document's selected item.
template <auto Map, auto Entries> struct KeyedKind {
    using Container =
        typename std::remove_reference_t<decltype(std::declval<StageData&>().*Map)>::mapped_type;
    using Entry =
        typename std::remove_reference_t<decltype(std::declval<Container&>().*Entries)>::mapped_type;
    static constexpr auto kMap = Map;
    static constexpr auto kEntries = Entries;

    // The selected item's container, or null.
    static Container* Current() { return StageMgr::S().template Current<Map>(); }
    // The selected item's entry under the key, or null.
    static Entry* Find(int key) {
        Container* container = Current();
        if (!container) return nullptr;
        auto& entries = container->*Entries;
        const auto found = entries.find(key);
        return found == entries.end() ? nullptr : &found->second;
    }
    // The number of the selected item's entries; 0 without a container.
    static std::size_t Count() {
        const Container* container = Current();
        return container ? (container->*Entries).size() : 0;
    }

    // Adds a default entry under the rule's next key and returns the key; -1 when nothing was added (no
    // item selected, or a fixed-state-0 kind without its container).
    static int Add(KeyRule rule) {
        StageMgr& doc = StageMgr::S();
        if (!doc.HasCurrentItem()) return -1;
        Container* container = Current();
        int key = 0;
        if (container) {
            key = ComKeys::NextKey(container->*Entries, 0);
        } else {
            if (rule == KeyRule::FixedState0) return -1;
            container =
                &((*doc.m_StageData).*Map).insert_or_assign(doc.m_CurrentID, Container{}).first->second;
        }
        Entry entry{};
        KeyField(entry, rule) = key;
        (container->*Entries).insert_or_assign(key, std::move(entry));
        return key;
    }

    // Takes the entry under the key out of the selected item's container; an emptied container leaves the
    // document unless `keepEmpty`. Returns the number of entries left.
    static std::size_t Remove(int key, bool keepEmpty) {
        Container* container = Current();
        if (!container) return 0;
        auto& entries = container->*Entries;
        entries.erase(key);
        if (!entries.empty() || keepEmpty) return entries.size();
        StageMgr& doc = StageMgr::S();
        ((*doc.m_StageData).*Map).erase(doc.m_CurrentID);
        return 0;
    }

    // The state edit of a state kind: the entry under `key` moves under `state` (its StateIndex too) and
    // `key` becomes `state`. False, changing nothing, when `state` is a key of the container already (the
    // entry's own included) or there is no entry under `key`.
    static bool ReKey(int& key, int state) {
        Container* container = Current();
        if (!container) return false;
        auto& entries = container->*Entries;
        const auto found = entries.find(key);
        if (found == entries.end() || entries.contains(state)) return false;
        Entry entry = std::move(found->second);
        entry.StateIndex = state;
        entries.insert_or_assign(state, std::move(entry));
        entries.erase(key);
        key = state;
        return true;
    }

private:
    static int& KeyField(Entry& entry, KeyRule rule) {
        if constexpr (requires { entry.CounterID; })
            if (rule == KeyRule::TriggerCounter) return entry.CounterID;
        if constexpr (requires { entry.DataIndex; })
            if (rule == KeyRule::DataIndex) return entry.DataIndex;
        return entry.StateIndex;
    }
};

// A kind with one entry per item, stored under the item's ID (Map: item ID to entry).
template <auto Map> struct SingleKind {
    using Entry = typename std::remove_reference_t<decltype(std::declval<StageData&>().*Map)>::mapped_type;

    // The selected item's entry, or null.
    static Entry* Current() { return StageMgr::S().template Current<Map>(); }
    // Adds a default entry when the selected item has none; false when nothing was added.
    static bool Add() {
        StageMgr& doc = StageMgr::S();
        if (!doc.HasCurrentItem() || Current()) return false;
        ((*doc.m_StageData).*Map).insert_or_assign(doc.m_CurrentID, Entry{});
        return true;
    }
    // Takes the selected item's entry out of the document.
    static void Remove() {
        StageMgr& doc = StageMgr::S();
        ((*doc.m_StageData).*Map).erase(doc.m_CurrentID);
    }
};
