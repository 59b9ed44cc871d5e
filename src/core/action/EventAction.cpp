/*
 * Runs its combined callbacks in one step and finishes even when there are none; nodes are pooled.
 */
#include "core/action/EventAction.h"

#include "core/pool/ObjectPool.h"

namespace Vantrel {

std::shared_ptr<EventAction> EventAction::Allocate(const std::vector<std::function<void()>>& events) {
    std::shared_ptr<EventAction> node = ObjectPool<EventAction>::S().Allocate();
    // Clears the callbacks a pooled node may still hold, so it must precede the Add calls.
    node->Renew();
    for (const std::function<void()>& event : events)
        node->m_OnExecuteEvent.Add(event);
    return node;
}

void EventAction::Recycle2Cache() {
    // lock() gives null for a node that no shared_ptr owns, and such a node is not pooled.
    if (auto self = std::dynamic_pointer_cast<EventAction>(weak_from_this().lock()))
        ObjectPool<EventAction>::S().Recycle(std::move(self));
}

void EventAction::OnExecute(float) {
    m_OnExecuteEvent();
    SetFinished(true);
}

void EventAction::OnReset() {
    m_OnExecuteEvent.Clear();
}

} // namespace Vantrel
