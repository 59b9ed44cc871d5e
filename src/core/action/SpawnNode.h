// SpawnNode: runs its children side by side and finishes once every child has ended.
#pragma once

#include "core/action/NodeAction.h"

#include <memory>
#include <vector>

namespace Vantrel {

class SpawnNode : public NodeAction {
public:
    template <class... Nodes> explicit SpawnNode(std::shared_ptr<Nodes>... nodes) {
        Append(std::move(nodes)...);
    }
    SpawnNode(const SpawnNode&) = delete;
    SpawnNode& operator=(const SpawnNode&) = delete;
    ~SpawnNode() override;

    // Adds the children; each child's end counts towards the spawn's.
    template <class... Nodes> SpawnNode& Append(std::shared_ptr<Nodes>... nodes) {
        (AppendOne(std::move(nodes)), ...);
        return *this;
    }

    // Finishes every child that has not finished yet (no child ends twice), then the spawn.
    void Finish() override;

    std::vector<std::shared_ptr<NodeAction>> m_NodeList;
    int m_FinishCount = 0;

protected:
    // Executes every unfinished child, from the last to the first.
    void OnExecute(float delta) override;
    // Every child reset; no child has ended.
    void OnReset() override;
    // Every child unsubscribed and disposed; the spawn lets go of them.
    void OnDispose() override;

private:
    void AppendOne(std::shared_ptr<NodeAction> node);
    void Unsubscribe();

    // The spawn's part in each child's OnEndedCallback, in m_NodeList order.
    std::vector<ActionCallback::Token> m_EndTokens;
};

} // namespace Vantrel
