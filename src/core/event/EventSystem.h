// EventSystem: the synchronous event bus keyed by integers (GEID and EngineEventID values). A send calls
// every listener of the key at once, in registration order, with one array of arguments; nothing is queued
// and nothing is caught. Listeners have identity (owner + method, a plain function, or a returned token) so
// they can be removed. The list may change during a send: a removed listener is not called later in that
// send, a listener registered during a send is called in the same send.
#pragma once

#include "core/event/GEID.h"
#include "core/pool/ICacheAble.h"
#include "core/singleton/Singleton.h"

#include <any>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <type_traits>
#include <typeindex>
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

    // Appends owner.method unless that same listener is already there; false when it was.
    template <EventKey K, class Owner>
    bool Register(K key, Owner* owner, void (Owner::*method)(int, const EventParams&)) {
        return Add(KeyOf(key), MemberIdentity(owner, method),
                   [owner, method](int k, const EventParams& p) { (owner->*method)(k, p); });
    }
    template <EventKey K, class Owner>
    bool Register(K key, const Owner* owner, void (Owner::*method)(int, const EventParams&) const) {
        return Add(KeyOf(key), MemberIdentity(owner, method),
                   [owner, method](int k, const EventParams& p) { (owner->*method)(k, p); });
    }
    template <EventKey K, std::same_as<EventFunction> F> bool Register(K key, F function) {
        return Add(KeyOf(key), MemberIdentity<void>(nullptr, function), function);
    }
    // Appends a callable; it is removed through the returned token.
    template <EventKey K> ListenerToken Register(K key, OnEvent fun) {
        Identity identity;
        identity.token = ++m_LastToken;
        Add(KeyOf(key), identity, std::move(fun));
        return identity.token;
    }

    // Removes the first equal listener; the key's list stays, also when empty.
    template <EventKey K, class Owner>
    void UnRegister(K key, Owner* owner, void (Owner::*method)(int, const EventParams&)) {
        Remove(KeyOf(key), MemberIdentity(owner, method));
    }
    template <EventKey K, class Owner>
    void UnRegister(K key, const Owner* owner, void (Owner::*method)(int, const EventParams&) const) {
        Remove(KeyOf(key), MemberIdentity(owner, method));
    }
    template <EventKey K, std::same_as<EventFunction> F> void UnRegister(K key, F function) {
        Remove(KeyOf(key), MemberIdentity<void>(nullptr, function));
    }
    template <EventKey K> void UnRegister(K key, ListenerToken token) {
        Identity identity;
        identity.token = token;
        Remove(KeyOf(key), identity);
    }
    // Empties the key's list and forgets the key.
    template <EventKey K> void UnRegister(K key) { Forget(KeyOf(key)); }

    // Calls the key's listeners; false, calling nobody, when the key has no list.
    template <EventKey K> bool Send(K key, const EventParams& param = {}) { return Fire(KeyOf(key), param); }

    // The same operations on the one static bus, which is a different object from S().
    template <EventKey K, class Owner>
    static bool RegisterEvent(K key, Owner* owner, void (Owner::*method)(int, const EventParams&)) {
        return Global().Register(key, owner, method);
    }
    template <EventKey K> static ListenerToken RegisterEvent(K key, OnEvent fun) {
        return Global().Register(key, std::move(fun));
    }
    template <EventKey K> static bool SendEvent(K key, const EventParams& param = {}) {
        return Global().Send(key, param);
    }
    template <EventKey K, class Owner>
    static void UnRegisterEvent(K key, Owner* owner, void (Owner::*method)(int, const EventParams&)) {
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
    struct Identity {
        const void* owner = nullptr;
        std::type_index methodType = typeid(void);
        std::array<unsigned char, 16> method{};
        ListenerToken token = 0;

        bool operator==(const Identity&) const = default;
    };

    struct Listener {
        Identity identity;
        OnEvent call;
        bool removed = false;
    };

    struct ListenerWrap {
        std::list<Listener> m_EventList;
        int sending = 0;
    };

    template <class Owner, class Method> static Identity MemberIdentity(const Owner* owner, Method method) {
        static_assert(sizeof(Method) <= sizeof(Identity::method), "method pointer too large");
        Identity identity;
        identity.owner = owner;
        identity.methodType = typeid(Method);
        std::memcpy(identity.method.data(), &method, sizeof(Method));
        return identity;
    }

    template <class K> static int KeyOf(K key) { return static_cast<int>(key); }

    static EventSystem& Global();

    bool Add(int key, const Identity& identity, OnEvent call);
    void Remove(int key, const Identity& identity);
    void Forget(int key);
    bool Fire(int key, const EventParams& param);
    static void Purge(ListenerWrap& wrap);

    std::unordered_map<int, std::shared_ptr<ListenerWrap>> m_ListenerWrapDict;
    bool m_CacheFlag = false;
    ListenerToken m_LastToken = 0;
};

} // namespace Vantrel
