#pragma once
// SceneGraph: the App's scene. Owns the root objects in order, the behaviours registered for the frame
// passes, the objects waiting to be destroyed at the end of the frame, and the graveyard of destroyed objects
// and components that are freed at the end of the frame.
#include "engine/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;
class Component;
class Behaviour;

class SceneGraph {
public:
    SceneGraph();
    ~SceneGraph();
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return m_Roots; }
    GameObject* InsertRoot(std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> TakeRoot(const GameObject* object);
    int RootIndex(const GameObject* object) const;
    void MoveRoot(const GameObject* object, int index);

    // Keeps the object live until the end of the frame, then destroys it. True for the first object queued
    // in this scene's life: the caller then has DestroyQueued() run once every frame after the late update.
    bool QueueDestroy(GameObject* object);
    // Destroys the queued objects (also those queued while it runs).
    void DestroyQueued();

    // Destroyed things wait here until the end of the frame.
    void Bury(std::unique_ptr<GameObject> object);
    void Bury(std::unique_ptr<Component> component);
    void FreeGraveyard();
    bool graveyardEmpty() const { return m_DeadObjects.empty() && m_DeadComponents.empty(); }

    // Frame passes over registered behaviours (in registration order).
    void Register(Behaviour* behaviour);
    void RunStart(std::int64_t frame);
    void RunUpdate();
    void RunLateUpdate();

    // Destroys every root not marked persistent.
    void DestroyNonPersistentRoots();
    // Destroys everything (at shutdown) and frees it.
    void DestroyAll();

private:
    void Compact();

    std::vector<std::unique_ptr<GameObject>> m_Roots;
    std::vector<Ref<GameObject>> m_DestroyQueue;
    bool m_DestroyQueueHooked = false;
    std::vector<std::unique_ptr<GameObject>> m_DeadObjects;
    std::vector<std::unique_ptr<Component>> m_DeadComponents;
    std::vector<Behaviour*> m_Behaviours;
    bool m_NeedsCompact = false;
};

} // namespace Engine
