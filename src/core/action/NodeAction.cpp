/*
 * Drives a node's life through finished, began and disposed flags, with subclass hooks and
 * callbacks run at each change. Execute calls Finish itself once a hook has set the finished flag,
 * and Reset makes the node runnable again.
 */
#include "core/action/NodeAction.h"

namespace Vantrel {

bool NodeAction::Execute(float delta) {
    if (m_Finished || m_Disposed) return true;
    if (!m_OnBeganCalled) {
        // Set before the hooks run, so a nested Execute from one of them does not begin the node
        // again.
        m_OnBeganCalled = true;
        OnBegin();
        OnBeganCallback();
    }
    if (!m_Finished) OnExecute(delta);
    if (m_Finished) Finish();
    // A node disposed during its own step reports true without having finished.
    return m_Finished || m_Disposed;
}

void NodeAction::Finish() {
    m_Finished = true;
    OnEndedCallback();
    OnEnd();
}

void NodeAction::Reset() {
    m_Finished = false;
    m_OnBeganCalled = false;
    m_Disposed = false;
    OnReset();
}

void NodeAction::Dispose() {
    if (m_Disposed) return;
    // The pool may drop this node; it stays alive until the disposal is over.
    const std::shared_ptr<NodeAction> keep = weak_from_this().lock();
    // Marked before the callbacks, so one that disposes the node again returns at once.
    m_Disposed = true;
    OnBeganCallback.Clear();
    OnEndedCallback.Clear();
    const ActionCallback disposed = std::move(OnDisposedCallback);
    OnDisposedCallback.Clear();
    disposed();
    OnDispose();
    Recycle2Cache();
}

void NodeAction::Renew() {
    OnBeganCallback.Clear();
    OnEndedCallback.Clear();
    OnDisposedCallback.Clear();
    Reset();
}

} // namespace Vantrel
