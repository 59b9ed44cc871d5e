/*
 * Keeps the full list of children beside a queue of those still to run, whose front is the current
 * one. A step removes children from the front as they finish, Reset refills the queue from the
 * full list, and disposal empties both.
 */
#include "core/action/SequenceNode.h"

namespace Vantrel {

SequenceNode& SequenceNode::Append(std::shared_ptr<IAction> node) {
    m_NodeList.push_back(node);
    m_ExecutingNodeList.push_back(std::move(node));
    return *this;
}

IAction* SequenceNode::CurrentExecutingNode() {
    if (m_ExecutingNodeList.empty()) return nullptr;
    IAction* current = m_ExecutingNodeList.front().get();
    if (auto* node = dynamic_cast<INode*>(current)) return node->CurrentExecutingNode();
    return current;
}

void SequenceNode::OnExecute(float delta) {
    if (!m_ExecutingNodeList.empty()) {
        // A shared copy, since the child's callbacks may clear the queue while it runs.
        const std::shared_ptr<IAction> first = m_ExecutingNodeList.front();
        if (first->Disposed() && !first->Finished()) {
            Dispose();
            // Leaves the finished mark unset; Execute still returns true because the sequence is
            // now disposed.
            return;
        }
        std::shared_ptr<IAction> current = first;
        // Each child reached gets the whole delta: with delays of 0.3 and 0.5, one step of 0.5
        // finishes both.
        while (current->Execute(delta)) {
            if (m_ExecutingNodeList.empty()) break;
            // A callback may have changed the front, so it is removed only if it is the child that
            // just ran.
            if (m_ExecutingNodeList.front() == current)
                m_ExecutingNodeList.erase(m_ExecutingNodeList.begin());
            if (m_ExecutingNodeList.empty()) break;
            current = m_ExecutingNodeList.front();
        }
    }
    SetFinished(m_ExecutingNodeList.empty());
}

void SequenceNode::OnReset() {
    m_ExecutingNodeList.clear();
    for (const std::shared_ptr<IAction>& node : m_NodeList) {
        node->Reset();
        m_ExecutingNodeList.push_back(node);
    }
}

void SequenceNode::OnDispose() {
    const std::vector<std::shared_ptr<IAction>> nodes = std::move(m_NodeList);
    m_NodeList.clear();
    m_ExecutingNodeList.clear();
    for (const std::shared_ptr<IAction>& node : nodes)
        node->Dispose();
}

} // namespace Vantrel
