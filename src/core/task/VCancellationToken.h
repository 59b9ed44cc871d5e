// VCancellationToken: a set of callbacks run once when the token is cancelled. A callback is an owner's
// member function or a plain function (see Delegate); the same callback added twice is held once.
#pragma once

#include "core/life/Delegate.h"

#include <optional>
#include <vector>

namespace Vantrel {

class VCancellationToken {
public:
    using Callback = Delegate<>;

    // Adds `callback` unless the set holds it already; true when added. On a cancelled token it runs at once
    // (an error goes to VTask::ExceptionHandler) and false is returned.
    bool Add(const Callback& callback);
    // Removes the callback; nothing once cancelled.
    void Remove(const Callback& callback);

    bool IsCancel() const { return !m_Actions.has_value(); }
    // Invoke() unless already cancelled.
    void Cancel();
    // Marks the token cancelled and runs the callbacks in the order they were added. When one throws, the
    // rest are skipped and the error goes to VTask::ExceptionHandler.
    void Invoke();

private:
    std::optional<std::vector<Callback>> m_Actions{std::in_place};
};

} // namespace Vantrel
