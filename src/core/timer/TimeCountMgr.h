// TimeCountMgr: per-key interval tickers on scaled frame time. Every callback registered under one key fires
// together each time the key's span has elapsed; the span is fixed by the key's first registration.
// Callbacks have identity (owner + member function, or a plain function) and are held once per key; a member
// callback is tied to its owner's life and is dropped, uncalled, once the owner is gone.
#pragma once

#include "core/life/Delegate.h"
#include "core/singleton/MonoSingleton.h"
#include "core/timer/TimeID.h"

#include <concepts>
#include <list>
#include <memory>
#include <type_traits>

namespace Vantrel {

template <class K>
concept TimeKey = std::is_enum_v<K> || std::is_integral_v<K>;

class TimeCountMgr : public MonoSingleton<TimeCountMgr> {
public:
    // A parameterless callback with the identity it is compared by.
    using Action = Delegate<>;

    // One ticker: its callbacks in registration order, its span and the time gathered since its last tick.
    class TimeWrap {
    public:
        TimeWrap(int key, float spanTime) : m_Key(key), m_SpanTime(spanTime) {}

        // Appends unless an equal callback is there; true when appended.
        bool Add(Action listener);
        void Remove(const Action& listener);
        void RemoveAll();
        // Calls every callback in order. One removed during the walk is not called later in it; one added
        // during the walk is called in it.
        void Fire();
        // Gathers `deltaTime`; when the span is reached the period restarts and then the callbacks fire, so a
        // throwing callback cannot make the key fire again before a whole span has passed.
        void Update(float deltaTime);

        int key() const { return m_Key; }
        float spanTime() const { return m_SpanTime; }
        float currentTime() const { return m_CurrentTime; }
        std::size_t count() const;

    private:
        friend class TimeCountMgr;

        struct Entry {
            Action action;
            bool removed = false;

            // Not removed, and its owner still lives.
            bool live() const { return !removed && action.alive(); }
        };

        void Purge();

        int m_Key;
        std::list<Entry> m_ActionList;
        float m_SpanTime;
        float m_CurrentTime = 0;
        int m_Firing = 0;
        bool m_Cancelled = false;
    };

    TimeCountMgr() = default;
    TimeCountMgr(const TimeCountMgr&) = delete;
    TimeCountMgr& operator=(const TimeCountMgr&) = delete;

    // Finds the key's ticker or creates it with `spanTime`; adds the callback unless present (true when
    // added). The owner is an engine object, a framework entity or a Lifetime.
    template <TimeKey K, class Owner, class C>
    requires std::derived_from<Owner, C>
    bool Register(K key, Owner* owner, void (C::*fun)(), float spanTime) {
        return Register(static_cast<int>(key), Action::Of(owner, fun), spanTime);
    }
    template <TimeKey K> bool Register(K key, void (*fun)(), float spanTime) {
        return Register(static_cast<int>(key), Action::Of(fun), spanTime);
    }

    // Removes the callback; the ticker stays and keeps counting.
    template <TimeKey K, class Owner, class C>
    requires std::derived_from<Owner, C>
    void UnRegister(K key, Owner* owner, void (C::*fun)()) {
        UnRegister(static_cast<int>(key), Action::Of(owner, fun));
    }
    template <TimeKey K> void UnRegister(K key, void (*fun)()) {
        UnRegister(static_cast<int>(key), Action::Of(fun));
    }

    // Removes every callback of the key and the ticker itself.
    template <TimeKey K> void Cancel(K key) { Cancel(static_cast<int>(key)); }

    template <TimeKey K> TimeWrap* QueryWrap(K key) const { return QueryWrap(static_cast<int>(key)); }

    // The per-frame pass: every ticker gathers the scaled frame time and fires when its span is reached.
    // A callback's error ends the pass; later keys wait for the next frame.
    void Update() override;

private:
    bool Register(int key, Action fun, float spanTime);
    void UnRegister(int key, const Action& fun);
    void Cancel(int key);
    TimeWrap* QueryWrap(int key) const;

    std::list<std::shared_ptr<TimeWrap>> m_TimeWrapList;
};

} // namespace Vantrel
