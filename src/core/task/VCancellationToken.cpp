/*
 * Keeps the callbacks and the cancelled state in one optional: once Invoke empties it, Add runs a
 * callback directly, while Remove and Cancel do nothing.
 */
#include "core/task/VCancellationToken.h"

#include "core/task/VTask.h"

#include <algorithm>

namespace Vantrel {

bool VCancellationToken::Add(const Callback& callback) {
    if (!m_Actions) {
        try {
            callback();
        } catch (...) {
            VTaskBase::ReportException(std::current_exception());
        }
        // False although the callback was called: the result tells only whether it was stored.
        return false;
    }
    // Callbacks of owners that are gone leave first, so a new owner at the same address is not taken for one.
    std::erase_if(*m_Actions, [](const Callback& known) { return !known.alive(); });
    if (std::find(m_Actions->begin(), m_Actions->end(), callback) != m_Actions->end()) return false;
    m_Actions->push_back(callback);
    return true;
}

void VCancellationToken::Remove(const Callback& callback) {
    if (!m_Actions) return;
    const auto found = std::find(m_Actions->begin(), m_Actions->end(), callback);
    if (found != m_Actions->end()) m_Actions->erase(found);
}

void VCancellationToken::Cancel() {
    if (!IsCancel()) Invoke();
}

void VCancellationToken::Invoke() {
    // The set leaves the token before the first call, so a callback that adds, removes or cancels
    // finds the token cancelled and cannot disturb the loop below.
    auto actions = std::exchange(m_Actions, std::nullopt);
    if (!actions) return;
    try {
        for (const Callback& callback : *actions)
            callback();
    } catch (...) {
        VTaskBase::ReportException(std::current_exception());
    }
}

} // namespace Vantrel
