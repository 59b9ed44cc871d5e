// GameObjectPool: copies of one template scene object, kept hidden under the pool's own root object and
// handed out last in, first out. The scene owns the root and the copies; the pool watches them through Ref
// handles.
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Vantrel {

class IGameObjectPoolStrategy;

class GameObjectPool {
public:
    GameObjectPool() = default;
    GameObjectPool(const GameObjectPool&) = delete;
    GameObjectPool& operator=(const GameObjectPool&) = delete;

    // Sets the pool up once: root object `name` (under parentTrans when given), the strategy (the default one
    // when null), a positive maxCount as the cap, and copies made in advance. A second call is logged and
    // ignored; a null prefab leaves the pool without a template.
    void InitPool(const std::string& name, Engine::GameObject* prefab, Engine::Transform* parentTrans,
                  int maxCount, int initCount, IGameObjectPoolStrategy* strategy = nullptr);

    // A cached copy, or a fresh one when the cache is empty; still inactive and under the root. Null when the
    // pool has no template.
    Engine::GameObject* Allocate();
    // Takes a copy back: resets it and hides it under the root, or, when the cache is full, destroys it at
    // the end of the frame (it stays usable until then). A copy already returned is refused (logged).
    void Recycle(Engine::GameObject* go);

    // The cap; 0 or less means none.
    int maxCacheCount() const { return m_MaxCount; }
    // Stores the cap; destroys cached copies above it, or makes copies up to it.
    void setMaxCacheCount(int value);
    int currentCount();

    // Destroys the template at once (destoryPrefab) and/or, at the end of the frame, every cached copy and
    // the root (destroySelf).
    void RemoveAllObject(bool destroySelf, bool destoryPrefab);

    // A new copy of the template under the root, keeping the template's world placement; null without one.
    Engine::GameObject* CreateNewGameObject();

    const std::string& poolName() const { return m_PoolName; }
    Engine::Transform* root() const { return m_Root.get(); }

private:
    IGameObjectPoolStrategy& Strategy() const;
    void DropDead();
    // Cached, or waiting to be destroyed after coming back to a full cache.
    bool Returned(const Engine::GameObject* go) const;

    std::string m_PoolName;
    Engine::Ref<Engine::Transform> m_Root;
    Engine::Ref<Engine::GameObject> m_Prefab;
    int m_MaxCount = 10;
    std::vector<Engine::Ref<Engine::GameObject>> m_CacheStack;
    // Copies that came back to a full cache, destroyed at the end of the frame.
    std::vector<Engine::Ref<Engine::GameObject>> m_Dropped;
    IGameObjectPoolStrategy* m_Strategy = nullptr;
};

} // namespace Vantrel
