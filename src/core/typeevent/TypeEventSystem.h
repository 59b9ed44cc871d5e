// TypeEventSystem: an event bus keyed by the event's class. A listener of T takes the sent T; each class's
// listeners are combined in one wrapper, called in registration order. The static operations address one
// shared bus.
#pragma once

#include <algorithm>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Vantrel {

class ITypeEventSystem {
public:
    virtual ~ITypeEventSystem() = default;
    // Every wrapper drops its listeners and the bus forgets every class.
    virtual void Clear() = 0;
};

// The listeners of one event class.
class IListenWrap {
public:
    virtual ~IListenWrap() = default;
    // Drops the listeners.
    virtual void Dispose() = 0;
};

template <class T> class ListenWrap : public IListenWrap {
public:
    using Listener = void (*)(const T&);

    bool Add(Listener listener) {
        if (listener == nullptr ||
            std::find(m_Listeners.begin(), m_Listeners.end(), listener) != m_Listeners.end())
            return false;
        m_Listeners.push_back(listener);
        return true;
    }
    void Remove(Listener listener) { std::erase(m_Listeners, listener); }
    // Calls the listeners present when the send began.
    void Fire(const T& t) const {
        const std::vector<Listener> listeners = m_Listeners;
        for (Listener listener : listeners)
            listener(t);
    }
    void Dispose() override { m_Listeners.clear(); }

private:
    std::vector<Listener> m_Listeners;
};

class TypeEventSystem : public ITypeEventSystem {
public:
    template <class T> using Listener = typename ListenWrap<T>::Listener;

    // False for a null listener or one already registered for T.
    template <class T> bool RegisterEvent(Listener<T> fun) { return Wrap<T>().Add(fun); }
    template <class T> void UnRegisterEvent(Listener<T> fun) {
        if (auto* wrap = Find<T>()) wrap->Remove(fun);
    }
    // Sends a default-made T.
    template <class T> void SendEvent() { SendEvent<T>(T{}); }
    template <class T> void SendEvent(const T& t) {
        if (auto* wrap = Find<T>()) wrap->Fire(t);
    }
    void Clear() override;

    template <class T> static bool Register(Listener<T> fun) { return Global().RegisterEvent<T>(fun); }
    template <class T> static void UnRegister(Listener<T> fun) { Global().UnRegisterEvent<T>(fun); }
    template <class T> static void Send(const T& t) { Global().SendEvent<T>(t); }
    template <class T> static void Send() { Global().SendEvent<T>(); }

    // The shared bus, made on first use.
    static TypeEventSystem& Global();

private:
    template <class T> ListenWrap<T>& Wrap() {
        std::unique_ptr<IListenWrap>& wrap = m_TypeEventDict[std::type_index(typeid(T))];
        if (!wrap) wrap = std::make_unique<ListenWrap<T>>();
        return static_cast<ListenWrap<T>&>(*wrap);
    }
    template <class T> ListenWrap<T>* Find() {
        const auto found = m_TypeEventDict.find(std::type_index(typeid(T)));
        return found == m_TypeEventDict.end() ? nullptr : static_cast<ListenWrap<T>*>(found->second.get());
    }

    std::unordered_map<std::type_index, std::unique_ptr<IListenWrap>> m_TypeEventDict;
};

} // namespace Vantrel
