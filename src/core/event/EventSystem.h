// EventSystem: the synchronous event bus keyed by integers (GEID and EngineEventID values). A send calls
// every listener of the key at once, in registration order, with one array of arguments; nothing is queued
// and nothing is caught. Listeners have identity (owner + method, a plain function, or a returned token) so
// they can be removed. A member listener is tied to its owner's life (see Delegate): once the owner is
// destroyed it is dropped and never called. The list may change during a send: a removed listener is not
// called later in that send, a listener registered during a send is called in the same send.
#pragma once

#include "core/event/GEID.h"
#include "core/life/Delegate.h"
#include "core/pool/ICacheAble.h"
#include "core/singleton/Singleton.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Vantrel {

using EventParams = std::vector<std::any>;
// The listener signature: the key and the arguments, read by position.
using OnEvent = std::function<void(int key, const EventParams& param)>;
// A listener that is a plain function; the function itself is its identity.
using EventFunction = void (*)(int key, const EventParams& param);
// Identifies a listener registered as a callable object; 0 is never handed out.
using ListenerToken = std::uint64_t;

template <class K>
concept EventKey = std::is_enum_v<K> || std::is_integral_v<K>;

class EventSystem : public Singleton<EventSystem>, public ICacheAble {
public:
    EventSystem() = default;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Appends owner.method unless that same listener is already there; false when it was. The owner is an
    // engine object, a framework entity or a Lifetime.
    template <EventKey K, class Owner, class C>
    requires std::derived_from<Owner, C>
    bool Register(K key, Owner* owner, void (C::*method)(int, const EventParams&)) {
        return Add(KeyOf(key), Listener{Member::Of(owner, method)});
    }
    template <EventKey K, class Owner, class C>
    requires std::derived_from<Owner, C>
    bool Register(K key, const Owner* owner, void (C::*method)(int, const EventParams&) const) {
        return Add(KeyOf(key), Listener{Member::Of(owner, method)});
    }
    template <EventKey K, std::same_as<EventFunction> F> bool Register(K key, F function) {
        return Add(KeyOf(key), Listener{Member::Of(function)});
    }
    // Appends a callable; it is removed through the returned token, which its caller must do before
    // anything the callable uses is gone.
    template <EventKey K> ListenerToken Register(K key, OnEvent fun) {
        Listener listener;
        listener.token = ++m_LastToken;
        listener.function = std::move(fun);
        Add(KeyOf(key), std::move(listener));
        return m_LastToken;
    }

    // Removes the first equal listener; the key's list stays, also when empty.
    template <EventKey K, class Owner, class C>
    requires std::derived_from<Owner, C>
    void UnRegister(K key, Owner* owner, void (C::*method)(int, const EventParams&)) {
        Remove(KeyOf(key), Listener{Member::Of(owner, method)});
    }
    template <EventKey K, class Owner, class C>
    requires std::derived_from<Owner, C>
    void UnRegister(K key, const Owner* owner, void (C::*method)(int, const EventParams&) const) {
        Remove(KeyOf(key), Listener{Member::Of(owner, method)});
    }
    template <EventKey K, std::same_as<EventFunction> F> void UnRegister(K key, F function) {
        Remove(KeyOf(key), Listener{Member::Of(function)});
    }
    template <EventKey K> void UnRegister(K key, ListenerToken token) {
        Listener listener;
        listener.token = token;
        Remove(KeyOf(key), listener);
    }
    // Empties the key's list and forgets the key.
    template <EventKey K> void UnRegister(K key) { Forget(KeyOf(key)); }

    // Calls the key's listeners; false, calling nobody, when the key has no list.
    template <EventKey K> bool Send(K key, const EventParams& param = {}) { return Fire(KeyOf(key), param); }

    // The same operations on the one static bus, which is a different object from S().
    template <EventKey K, class Owner, class C>
    requires std::derived_from<Owner, C>
    static bool RegisterEvent(K key, Owner* owner, void (C::*method)(int, const EventParams&)) {
        return Global().Register(key, owner, method);
    }
    template <EventKey K> static ListenerToken RegisterEvent(K key, OnEvent fun) {
        return Global().Register(key, std::move(fun));
    }
    template <EventKey K> static bool SendEvent(K key, const EventParams& param = {}) {
        return Global().Send(key, param);
    }
    template <EventKey K, class Owner, class C>
    requires std::derived_from<Owner, C>
    static void UnRegisterEvent(K key, Owner* owner, void (C::*method)(int, const EventParams&)) {
        Global().UnRegister(key, owner, method);
    }
    template <EventKey K> static void UnRegisterEvent(K key, ListenerToken token) {
        Global().UnRegister(key, token);
    }

    // Pooling contract (nothing pools a bus): empties every key.
    void OnCacheReset() override;
    bool cacheFlag() const override { return m_CacheFlag; }
    void setCacheFlag(bool value) override { m_CacheFlag = value; }

private:
    using Member = Delegate<int, const EventParams&>;

    // A member or function listener (token 0), or a callable registered under its token.
    struct Listener {
        explicit Listener(Member call = {}) : member(std::move(call)) {}

        Member member;
        ListenerToken token = 0;
        OnEvent function;
        bool removed = false;

        bool SameAs(const Listener& other) const {
            return token == other.token && (token != 0 || member == other.member);
        }
        // Not removed, and its owner still lives.
        bool live() const { return !removed && (token != 0 || member.alive()); }
        void Call(int key, const EventParams& param) const {
            if (token != 0)
                function(key, param);
            else
                member(key, param);
        }
    };

    struct ListenerWrap {
        std::list<Listener> m_EventList;
        int sending = 0;
    };

    template <class K> static int KeyOf(K key) { return static_cast<int>(key); }

    static EventSystem& Global();

    bool Add(int key, Listener listener);
    void Remove(int key, const Listener& listener);
    void Forget(int key);
    bool Fire(int key, const EventParams& param);
    static void Purge(ListenerWrap& wrap);

    std::unordered_map<int, std::shared_ptr<ListenerWrap>> m_ListenerWrapDict;
    bool m_CacheFlag = false;
    ListenerToken m_LastToken = 0;
};

} // namespace Vantrel
