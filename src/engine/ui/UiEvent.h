#pragma once
// UiEvent: the listener list of a widget event (a click, a value change, an end of edit). Listeners are
// identified by the token AddListener returns. Invoke calls the listeners present when it starts, skipping
// any removed meanwhile. A copied widget starts with no listeners: listeners are added by code at run time.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

using ListenerToken = std::uint64_t;

template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) {
        RemoveAllListeners();
        return *this;
    }

    ListenerToken AddListener(Listener listener) {
        if (!listener) return 0;
        const ListenerToken token = m_NextToken++;
        m_Entries.push_back(std::make_shared<Entry>(Entry{token, std::move(listener), true}));
        return token;
    }

    bool RemoveListener(ListenerToken token) {
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
            if ((*it)->token != token) continue;
            (*it)->live = false;
            m_Entries.erase(it);
            return true;
        }
        return false;
    }

    void RemoveAllListeners() {
        for (auto& entry : m_Entries)
            entry->live = false;
        m_Entries.clear();
    }

    int listenerCount() const { return static_cast<int>(m_Entries.size()); }

    void Invoke(Args... args) {
        const std::vector<std::shared_ptr<Entry>> snapshot = m_Entries;
        for (const auto& entry : snapshot)
            if (entry->live) entry->call(args...);
    }

private:
    struct Entry {
        ListenerToken token;
        Listener call;
        bool live;
    };

    std::vector<std::shared_ptr<Entry>> m_Entries;
    ListenerToken m_NextToken = 1;
};

} // namespace Engine
