// ActionCallback: a callback without arguments that can combine several; each added part can be removed
// again through the token Add returned. Calling it calls the parts in the order they were added.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantrel {

class ActionCallback {
public:
    using Token = std::uint64_t;

    ActionCallback() = default;
    // One part (none for an empty function).
    template <class F>
    requires(!std::same_as<std::decay_t<F>, ActionCallback> && std::is_invocable_v<F&>)
        ActionCallback(F&& callback) {
        Add(std::function<void()>(std::forward<F>(callback)));
    }

    // Appends a part; 0 (and nothing added) for an empty function.
    Token Add(std::function<void()> callback) {
        if (!callback) return 0;
        m_Parts.emplace_back(++m_LastToken, std::move(callback));
        return m_LastToken;
    }
    void Remove(Token token) {
        std::erase_if(m_Parts, [token](const auto& part) { return part.first == token; });
    }
    void Clear() { m_Parts.clear(); }
    bool empty() const { return m_Parts.empty(); }
    explicit operator bool() const { return !m_Parts.empty(); }

    // Calls every part present when the call began.
    void operator()() const {
        const std::vector<std::pair<Token, std::function<void()>>> parts = m_Parts;
        for (const auto& part : parts)
            part.second();
    }

private:
    std::vector<std::pair<Token, std::function<void()>>> m_Parts;
    Token m_LastToken = 0;
};

} // namespace Vantrel
