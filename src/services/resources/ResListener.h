// ResListener: a callback that hears one load result of a resource (result, resource). It has identity so
// that it can be removed again: owner + method, a plain function, or (for any other callable) the listener
// object itself and its copies. A default-made listener is none.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>

namespace Vantrel {

class IRes;

class ResListener {
public:
    using Call = std::function<void(bool result, IRes* res)>;

    ResListener() = default;
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, ResListener> && std::is_invocable_v<F&, bool, IRes*>)
        ResListener(F&& call)
        : m_Call(std::forward<F>(call)) {
        m_Identity.token = NextToken();
    }

    template <class Owner> static ResListener Of(Owner* owner, void (Owner::*method)(bool, IRes*)) {
        static_assert(sizeof(method) <= sizeof(Identity::method), "method pointer too large");
        ResListener listener;
        listener.m_Call = [owner, method](bool result, IRes* res) { (owner->*method)(result, res); };
        listener.m_Identity.owner = owner;
        listener.m_Identity.methodType = typeid(method);
        std::memcpy(listener.m_Identity.method.data(), &method, sizeof(method));
        return listener;
    }
    static ResListener Of(void (*function)(bool, IRes*)) {
        ResListener listener;
        listener.m_Call = function;
        listener.m_Identity.methodType = typeid(function);
        std::memcpy(listener.m_Identity.method.data(), &function, sizeof(function));
        return listener;
    }

    explicit operator bool() const { return static_cast<bool>(m_Call); }
    void operator()(bool result, IRes* res) const { m_Call(result, res); }

    friend bool operator==(const ResListener& a, const ResListener& b) {
        return a.m_Identity.owner == b.m_Identity.owner &&
               a.m_Identity.methodType == b.m_Identity.methodType &&
               a.m_Identity.method == b.m_Identity.method && a.m_Identity.token == b.m_Identity.token;
    }

private:
    static std::uint64_t NextToken() {
        static std::uint64_t s_LastToken = 0;
        return ++s_LastToken;
    }

    struct Identity {
        const void* owner = nullptr;
        std::type_index methodType = typeid(void);
        std::array<unsigned char, 16> method{};
        std::uint64_t token = 0;
    };

    Call m_Call;
    Identity m_Identity;
};

} // namespace Vantrel
