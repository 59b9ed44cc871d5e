// NodeAction: the base of action nodes. Execute runs the began step once, then OnExecute until the node is
// finished; Finish, Reset and Dispose drive the rest of its life. Nodes are shared objects (make them with
// std::make_shared or Allocate): a node handed back to its pool stays alive while anyone still holds it.
#pragma once

#include "core/action/ActionCallback.h"
#include "core/action/IAction.h"
#include "core/pool/ICacheAble.h"
#include "core/pool/ICacheType.h"

#include <memory>

namespace Vantrel {

class NodeAction : public IAction,
                   public ICacheAble,
                   public ICacheType,
                   public std::enable_shared_from_this<NodeAction> {
public:
    ActionCallback OnBeganCallback;
    ActionCallback OnEndedCallback;
    ActionCallback OnDisposedCallback;

    bool Disposed() const override { return m_Disposed; }
    bool Finished() const override { return m_Finished; }

    // A finished node reports true at once, and so does a disposed one, which never runs again until it is
    // reset. Otherwise: the began step (once since construction or the last Reset), OnExecute, and Finish
    // when that finished the node.
    bool Execute(float delta) override;
    // Marks the node finished, calls OnEndedCallback, then OnEnd.
    void Finish() override;
    // Clears the finished, began and disposed marks, then OnReset.
    void Reset() override;
    // Only the first time: marks the node disposed, drops the began and ended callbacks, calls and drops
    // OnDisposedCallback, runs OnDispose, and hands the node back to its pool (Recycle2Cache).
    void Dispose() override;

    void OnCacheReset() override {}
    bool cacheFlag() const override { return m_CacheFlag; }
    void setCacheFlag(bool value) override { m_CacheFlag = value; }
    // Nodes that come from a pool give themselves back to it.
    void Recycle2Cache() override {}

protected:
    virtual void OnBegin() {}
    virtual void OnExecute(float delta) {}
    virtual void OnEnd() {}
    virtual void OnReset() {}
    virtual void OnDispose() {}

    void SetFinished(bool finished) { m_Finished = finished; }
    // A node taken from a pool starts afresh: no callbacks, not finished, not disposed.
    void Renew();

private:
    bool m_Finished = false;
    bool m_OnBeganCalled = false;
    bool m_Disposed = false;
    bool m_CacheFlag = false;
};

} // namespace Vantrel
