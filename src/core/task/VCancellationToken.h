// VCancellationToken: a set of callbacks run once when the token is cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Vantrel {

class VCancellationToken {
public:
    using Callback = std::function<void()>;

    // Adds `callback` and returns its key for Remove. On a cancelled token it runs at once (an error goes to
    // VTask::ExceptionHandler) and the key is 0.
    std::uint64_t Add(Callback callback);
    // Removes the callback added under `key`; nothing once cancelled.
    void Remove(std::uint64_t key);

    bool IsCancel() const { return !m_Actions.has_value(); }
    // Invoke() unless already cancelled.
    void Cancel();
    // Marks the token cancelled and runs the callbacks in the order they were added. When one throws, the
    // rest are skipped and the error goes to VTask::ExceptionHandler.
    void Invoke();

private:
    std::optional<std::vector<std::pair<std::uint64_t, Callback>>> m_Actions{std::in_place};
    std::uint64_t m_NextKey = 0;
};

} // namespace Vantrel
