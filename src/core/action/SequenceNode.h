// SequenceNode: runs its children one after another; a child that finishes lets the next one run in the
// same step.
#pragma once

#include "core/action/NodeAction.h"

#include <memory>
#include <vector>

namespace Vantrel {

class SequenceNode : public NodeAction, public INode {
public:
    template <class... Nodes> explicit SequenceNode(std::shared_ptr<Nodes>... nodes) {
        (Append(std::move(nodes)), ...);
    }

    // Adds the node at the end of the sequence.
    SequenceNode& Append(std::shared_ptr<IAction> node);

    IAction* CurrentExecutingNode() override;

    // Every child in order, and those still to run.
    std::vector<std::shared_ptr<IAction>> m_NodeList;
    std::vector<std::shared_ptr<IAction>> m_ExecutingNodeList;

protected:
    // Disposes the whole sequence when the next child was disposed before it finished; otherwise executes
    // children while they finish. Finished once none is left.
    void OnExecute(float delta) override;
    // Every child reset and due to run again.
    void OnReset() override;
    // Every child disposed; the sequence lets go of them.
    void OnDispose() override;
};

} // namespace Vantrel
