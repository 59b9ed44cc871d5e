#include "core/task/VCancellationToken.h"

#include "core/task/VTask.h"

#include <algorithm>

namespace Vantrel {

std::uint64_t VCancellationToken::Add(Callback callback) {
    if (!m_Actions) {
        try {
            if (callback) callback();
        } catch (...) {
            VTaskBase::ReportException(std::current_exception());
        }
        return 0;
    }
    m_Actions->emplace_back(++m_NextKey, std::move(callback));
    return m_NextKey;
}

void VCancellationToken::Remove(std::uint64_t key) {
    if (!m_Actions) return;
    std::erase_if(*m_Actions, [key](const auto& entry) { return entry.first == key; });
}

void VCancellationToken::Cancel() {
    if (!IsCancel()) Invoke();
}

void VCancellationToken::Invoke() {
    auto actions = std::exchange(m_Actions, std::nullopt);
    if (!actions) return;
    try {
        for (auto& [key, callback] : *actions)
            if (callback) callback();
    } catch (...) {
        VTaskBase::ReportException(std::current_exception());
    }
}

} // namespace Vantrel
