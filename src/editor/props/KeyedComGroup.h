// KeyedComGroup<T, Kind, Rule>: the group of a kind whose entries sit in a per-item container (Kind is a
// KeyedKind): one pooled row per entry, keys in the container's order, new entries by the key rule.
#pragma once

#include "editor/props/ComKind.h"
#include "editor/props/EditorComGroup.h"

#include <vector>

template <class T, class Kind, KeyRule Rule> class KeyedComGroup : public EditorComGroup<T> {
public:
    void UpdateUI() override {
        const typename Kind::Container* container = Kind::Current();
        if (!container) {
            this->SetRows(0);
            return;
        }
        const auto& entries = container->*KindEntries();
        this->SetRows(entries.size());
        std::vector<int> keys;
        keys.reserve(entries.size());
        for (const auto& entry : entries)
            keys.push_back(entry.first);
        this->AddSingleDataByIndex(keys);
    }
    void AddData() override { Kind::Add(Rule); }

private:
    static constexpr auto KindEntries() { return Kind::kEntries; }
};
