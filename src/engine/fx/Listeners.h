#pragma once
// A list of callbacks addressed by the token Add returns. Invoke calls the listeners present when it
// starts; one removed meanwhile is skipped, one added meanwhile waits for the next Invoke.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

template <class... Args> class Listeners {
public:
    using Fn = std::function<void(Args...)>;

    int Add(Fn fn) {
        auto slot = std::make_shared<Slot>(Slot{++m_Next, std::move(fn), true});
        m_Slots.push_back(slot);
        return slot->token;
    }
    void Remove(int token) {
        auto it = std::find_if(m_Slots.begin(), m_Slots.end(), [&](auto& s) { return s->token == token; });
        if (it == m_Slots.end()) return;
        (*it)->live = false;
        m_Slots.erase(it);
    }
    void Clear() {
        for (auto& s : m_Slots)
            s->live = false;
        m_Slots.clear();
    }
    bool empty() const { return m_Slots.empty(); }
    void Invoke(Args... args) const {
        auto snapshot = m_Slots;
        for (auto& s : snapshot)
            if (s->live) s->fn(args...);
    }

private:
    struct Slot {
        int token;
        Fn fn;
        bool live;
    };
    std::vector<std::shared_ptr<Slot>> m_Slots;
    int m_Next = 0;
};

} // namespace Engine
