/*
 * Counts child endings through a part added to each child's OnEndedCallback and compares the count
 * with the number of children. Tokens and children share indices, so both lists must grow
 * together. The parts capture this, so disposal and destruction remove them from children that may
 * live on.
 */
#include "core/action/SpawnNode.h"

namespace Vantrel {

SpawnNode::~SpawnNode() {
    Unsubscribe();
}

void SpawnNode::AppendOne(std::shared_ptr<NodeAction> node) {
    m_EndTokens.push_back(node->OnEndedCallback.Add([this] { ++m_FinishCount; }));
    m_NodeList.push_back(std::move(node));
}

void SpawnNode::Unsubscribe() {
    for (std::size_t i = 0; i < m_NodeList.size() && i < m_EndTokens.size(); ++i)
        m_NodeList[i]->OnEndedCallback.Remove(m_EndTokens[i]);
    m_EndTokens.clear();
}

void SpawnNode::OnExecute(float delta) {
    // A copy, because a child's callbacks may append to the spawn or dispose it.
    const std::vector<std::shared_ptr<NodeAction>> nodes = m_NodeList;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if ((*it)->Finished()) continue;
        // The child's Finish has already raised the count when Execute returns: with three
        // children, 2 keeps the spawn running and 3 finishes it.
        if ((*it)->Execute(delta)) SetFinished(static_cast<int>(m_NodeList.size()) == m_FinishCount);
    }
}

void SpawnNode::Finish() {
    const std::vector<std::shared_ptr<NodeAction>> nodes = m_NodeList;
    // NodeAction::Finish fires OnEndedCallback on every call, so finishing a child again would
    // count it twice.
    for (const std::shared_ptr<NodeAction>& node : nodes)
        if (!node->Finished()) node->Finish();
    NodeAction::Finish();
}

void SpawnNode::OnReset() {
    for (const std::shared_ptr<NodeAction>& node : m_NodeList)
        node->Reset();
    m_FinishCount = 0;
}

void SpawnNode::OnDispose() {
    // Pairs tokens with m_NodeList, so it must run before that list is moved out.
    Unsubscribe();
    const std::vector<std::shared_ptr<NodeAction>> nodes = std::move(m_NodeList);
    m_NodeList.clear();
    for (const std::shared_ptr<NodeAction>& node : nodes)
        node->Dispose();
}

} // namespace Vantrel
