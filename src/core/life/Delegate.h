// Delegate<Args...>: a callback with identity, an owner's member function or a plain function, tied to its
// owner's life: once the owner is destroyed it is never called again. Two delegates are equal when they
// name the same owner and the same function. The owner must be a LifeOwner (an engine object, a framework
// entity or a Lifetime), which the compiler checks.
#pragma once

#include "core/life/OwnerLife.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <typeindex>
#include <utility>

namespace Vantrel {

template <class... Args> class Delegate {
public:
    // Empty: never alive, never called.
    Delegate() = default;

    template <class Owner, class C>
    requires std::derived_from<Owner, C>
    static Delegate Of(Owner* owner, void (C::*method)(Args...)) {
        C* target = owner;
        Delegate delegate(LifeOf(owner),
                          [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
        delegate.SetIdentity(target, method);
        return delegate;
    }
    template <class Owner, class C>
    requires std::derived_from<Owner, C>
    static Delegate Of(const Owner* owner, void (C::*method)(Args...) const) {
        const C* target = owner;
        Delegate delegate(LifeOf(owner),
                          [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
        delegate.SetIdentity(target, method);
        return delegate;
    }
    static Delegate Of(void (*function)(Args...)) { return Delegate(function); }
    // A plain function stands for itself.
    Delegate(void (*function)(Args...)) : m_Call(function) {
        SetIdentity(static_cast<const void*>(nullptr), function);
    }

    // False once the owner is gone (and for an empty delegate).
    bool alive() const { return m_Call && m_Life.alive(); }
    // Calls the function unless its owner is gone.
    void operator()(Args... args) const {
        if (alive()) m_Call(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) { return a.m_Identity == b.m_Identity; }

private:
    struct Identity {
        const void* owner = nullptr;
        std::type_index methodType = typeid(void);
        std::array<unsigned char, 16> method{};

        bool operator==(const Identity&) const = default;
    };

    Delegate(OwnerLife life, std::function<void(Args...)> call)
        : m_Life(std::move(life)), m_Call(std::move(call)) {}

    template <class Target, class Method> void SetIdentity(const Target* owner, Method method) {
        static_assert(sizeof(Method) <= sizeof(Identity::method), "method pointer too large");
        m_Identity.owner = owner;
        m_Identity.methodType = typeid(Method);
        std::memcpy(m_Identity.method.data(), &method, sizeof(Method));
    }

    OwnerLife m_Life;
    std::function<void(Args...)> m_Call;
    Identity m_Identity;
};

} // namespace Vantrel
