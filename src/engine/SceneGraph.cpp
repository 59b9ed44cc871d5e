/*
 * Holds the scene's roots and takes destroyed objects through two stages. QueueDestroy only
 * records an object; DestroyQueued later destroys it, and whatever is handed to Bury stays
 * allocated until FreeGraveyard. m_Behaviours holds raw pointers that own nothing, so Compact has
 * to drop the dead ones while their memory still exists. The three Run passes walk that list and
 * skip behaviours that are not active and enabled.
 */
#include "engine/SceneGraph.h"

#include "engine/BehaviourRunner.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <utility>

namespace Engine {

SceneGraph::SceneGraph() = default;

SceneGraph::~SceneGraph() {
    DestroyAll();
}

GameObject* SceneGraph::InsertRoot(std::unique_ptr<GameObject> object, int index) {
    GameObject* raw = object.get();
    // An index out of range, such as the default -1, appends; an index equal to the size also
    // lands at the end.
    if (index < 0 || index > static_cast<int>(m_Roots.size()))
        m_Roots.push_back(std::move(object));
    else
        m_Roots.insert(m_Roots.begin() + index, std::move(object));
    return raw;
}

std::unique_ptr<GameObject> SceneGraph::TakeRoot(const GameObject* object) {
    auto it = std::find_if(m_Roots.begin(), m_Roots.end(), [&](const auto& p) { return p.get() == object; });
    if (it == m_Roots.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    m_Roots.erase(it);
    return owned;
}

int SceneGraph::RootIndex(const GameObject* object) const {
    for (std::size_t i = 0; i < m_Roots.size(); ++i)
        if (m_Roots[i].get() == object) return static_cast<int>(i);
    return -1;
}

void SceneGraph::MoveRoot(const GameObject* object, int index) {
    std::unique_ptr<GameObject> owned = TakeRoot(object);
    if (!owned) return;
    // The index counts positions after the object was taken out: with roots A, B, C, moving A to 1
    // gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(m_Roots.size()));
    m_Roots.insert(m_Roots.begin() + index, std::move(owned));
}

void SceneGraph::Bury(std::unique_ptr<GameObject> object) {
    if (object) m_DeadObjects.push_back(std::move(object));
    m_NeedsCompact = true;
}

void SceneGraph::Bury(std::unique_ptr<Component> component) {
    if (component) m_DeadComponents.push_back(std::move(component));
    m_NeedsCompact = true;
}

void SceneGraph::Compact() {
    if (!m_NeedsCompact) return;
    // Cleared before the sweep; burying anything sets it again, so frames without deaths skip the
    // scan.
    m_NeedsCompact = false;
    std::erase_if(m_Behaviours, [](Behaviour* b) { return !b->alive(); });
}

bool SceneGraph::QueueDestroy(GameObject* object) {
    m_DestroyQueue.emplace_back(object);
    // The exchange returns the old flag, so only the first call yields true; the flag is not reset
    // here.
    return !std::exchange(m_DestroyQueueHooked, true);
}

void SceneGraph::DestroyQueued() {
    while (!m_DestroyQueue.empty()) {
        // Works on a batch moved out of the member, because Destroy may queue more objects and
        // would otherwise grow the vector being walked. The outer loop picks those up.
        std::vector<Ref<GameObject>> queued = std::move(m_DestroyQueue);
        m_DestroyQueue.clear();
        for (const Ref<GameObject>& object : queued)
            Destroy(object.get());
    }
}

void SceneGraph::FreeGraveyard() {
    // What was queued after the frame's own pass goes now, before anything is freed.
    DestroyQueued();
    // Freeing can run destructors that destroy more; loop until nothing is left.
    while (!graveyardEmpty()) {
        // Must come before the frees below, since alive() reads the behaviour itself.
        Compact();
        // Moving both lists to locals lets destructors bury more into the members without touching
        // the vectors being cleared.
        std::vector<std::unique_ptr<GameObject>> objects = std::move(m_DeadObjects);
        std::vector<std::unique_ptr<Component>> components = std::move(m_DeadComponents);
        m_DeadObjects.clear();
        m_DeadComponents.clear();
        // Separately buried components are freed before the buried objects.
        components.clear();
        objects.clear();
    }
    Compact();
}

void SceneGraph::Register(Behaviour* behaviour) {
    m_Behaviours.push_back(behaviour);
}

void SceneGraph::RunStart(std::int64_t frame) {
    // An index survives reallocation if a behaviour registers others during the pass; an iterator
    // would not.
    for (std::size_t i = 0; i < m_Behaviours.size(); ++i) {
        Behaviour* b = m_Behaviours[i];
        // A behaviour added in frame 10 starts in frame 11 at the earliest, and one that is
        // disabled is tried again on later passes.
        if (!b->m_Started && b->m_AddedFrame < frame && b->isActiveAndEnabled()) BehaviourRunner::Start(*b);
    }
}

void SceneGraph::RunUpdate() {
    for (std::size_t i = 0; i < m_Behaviours.size(); ++i) {
        Behaviour* b = m_Behaviours[i];
        if (b->m_Started && b->isActiveAndEnabled()) BehaviourRunner::Update(*b);
    }
}

void SceneGraph::RunLateUpdate() {
    for (std::size_t i = 0; i < m_Behaviours.size(); ++i) {
        Behaviour* b = m_Behaviours[i];
        if (b->m_Started && b->isActiveAndEnabled()) BehaviourRunner::LateUpdate(*b);
    }
}

void SceneGraph::DestroyNonPersistentRoots() {
    // The pointers are collected first so that Destroy can change m_Roots without upsetting the
    // walk.
    std::vector<GameObject*> doomed;
    for (const auto& root : m_Roots)
        if (!root->persistent()) doomed.push_back(root.get());
    for (GameObject* root : doomed)
        Destroy(root);
}

void SceneGraph::DestroyAll() {
    while (!m_Roots.empty()) {
        std::vector<GameObject*> doomed;
        for (const auto& root : m_Roots)
            doomed.push_back(root.get());
        for (GameObject* root : doomed)
            Destroy(root);
        // Roots that refused (already being destroyed) must still go.
        for (auto& root : m_Roots)
            m_DeadObjects.push_back(std::move(root));
        m_Roots.clear();
        m_NeedsCompact = true;
        // Freeing may run code that inserts new roots, which is why the outer loop checks m_Roots
        // again.
        FreeGraveyard();
    }
    FreeGraveyard();
    m_Behaviours.clear();
}

} // namespace Engine
