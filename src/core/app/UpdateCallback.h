// UpdateCallback: a parameterless per-frame callback with identity (owner + method, or a plain function), so
// that the one that added it can remove it again.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <typeindex>

namespace Vantrel {

class UpdateCallback {
public:
    template <class Owner> static UpdateCallback Of(Owner* owner, void (Owner::*method)()) {
        static_assert(sizeof(method) <= sizeof(Identity::method), "method pointer too large");
        UpdateCallback callback([owner, method] { (owner->*method)(); });
        callback.m_Identity.owner = owner;
        callback.m_Identity.methodType = typeid(method);
        std::memcpy(callback.m_Identity.method.data(), &method, sizeof(method));
        return callback;
    }
    static UpdateCallback Of(void (*function)()) {
        UpdateCallback callback(function);
        callback.m_Identity.methodType = typeid(function);
        std::memcpy(callback.m_Identity.method.data(), &function, sizeof(function));
        return callback;
    }

    void operator()() const { m_Call(); }

    // Same owner and same method (or the same function).
    friend bool operator==(const UpdateCallback& a, const UpdateCallback& b) {
        return a.m_Identity.owner == b.m_Identity.owner &&
               a.m_Identity.methodType == b.m_Identity.methodType &&
               a.m_Identity.method == b.m_Identity.method;
    }

private:
    struct Identity {
        const void* owner = nullptr;
        std::type_index methodType = typeid(void);
        std::array<unsigned char, 16> method{};
    };

    explicit UpdateCallback(std::function<void()> call) : m_Call(std::move(call)) {}

    std::function<void()> m_Call;
    Identity m_Identity;
};

} // namespace Vantrel
