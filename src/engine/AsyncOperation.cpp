/*
 * Callbacks registered before completion are stored until Complete runs them.
 */
#include "engine/AsyncOperation.h"

namespace Engine {

void AsyncOperationBase::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    if (m_Done)
        callback();
    else
        m_Callbacks.push_back(std::move(callback));
}

void AsyncOperationBase::Complete() {
    if (m_Done) return;
    // Set before the callbacks run, so an OnCompleted call made inside one runs at once.
    m_Done = true;
    std::vector<std::function<void()>> callbacks = std::move(m_Callbacks);
    m_Callbacks.clear();
    for (auto& callback : callbacks)
        callback();
}

} // namespace Engine
