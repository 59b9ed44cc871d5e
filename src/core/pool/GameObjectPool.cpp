/*
 * Keeps spare copies of a template in a stack and hands out the one returned last. InitPool comes
 * first, since copies need the template and the root. Fresh and returned copies both enter through
 * Recycle, which resets, hides and stacks them, and Allocate pops them. The lists hold Ref handles
 * that empty when the scene destroys a copy, so DropDead runs before they are counted or searched.
 */
#include "core/pool/GameObjectPool.h"

#include "core/log/Log.h"
#include "core/pool/DefaultPoolStrategy.h"
#include "core/pool/ICacheAble.h"
#include "core/pool/PoolObjectReset.h"

#include <algorithm>

namespace Vantrel {

void GameObjectPool::InitPool(const std::string& name, Engine::GameObject* prefab,
                              Engine::Transform* parentTrans, int maxCount, int initCount,
                              IGameObjectPoolStrategy* strategy) {
    // The guard looks at the live template, so a pool whose template was null or has been
    // destroyed can be set up again.
    if (m_Prefab) {
        Log::E("Already exist {" + name + "}Pool.");
        return;
    }
    m_CacheStack.clear();
    if (prefab == nullptr) return;

    m_PoolName = name;
    m_Prefab = prefab;
    Engine::GameObject* root = Engine::GameObject::Create(name);
    if (parentTrans != nullptr) root->transform()->SetParent(parentTrans);
    m_Root = root->transform();

    // Must be stored before the calls below, because ProcessContainer and the Recycle calls of the
    // prefill both go through Strategy().
    m_Strategy = strategy;
    Strategy().ProcessContainer(root);

    if (maxCount > 0) m_MaxCount = maxCount;
    // The smaller of the two when there is a positive cap: maxCount 5 with initCount 8 makes 5
    // copies, maxCount 0 leaves initCount as it is.
    const int made = maxCount > 0 && maxCount < initCount ? maxCount : initCount;
    for (int i = 0; i < made; ++i)
        Recycle(CreateNewGameObject());
}

Engine::GameObject* GameObjectPool::Allocate() {
    DropDead();
    if (m_CacheStack.empty()) {
        if (!m_Prefab) {
            Log::I("Pool has no Prefab.");
            return nullptr;
        }
        // A fresh copy takes the same path as a returned one, so it leaves here reset, inactive
        // and under the root like a cached one.
        Recycle(CreateNewGameObject());
        if (m_CacheStack.empty()) return nullptr;
    }
    Engine::GameObject* result = m_CacheStack.back().get();
    m_CacheStack.pop_back();
    if (auto* cacheAble = result->GetComponent<ICacheAble>()) cacheAble->setCacheFlag(false);
    Strategy().OnAllcate(result);
    return result;
}

void GameObjectPool::Recycle(Engine::GameObject* go) {
    if (go == nullptr) return;
    DropDead();
    // Checked before the hooks, so a refused copy is not reset a second time while someone may be
    // using it.
    if (Returned(go)) {
        Log::E("{0}: {1} was returned to the pool twice; the second return is refused", m_PoolName,
               go->name());
        return;
    }
    Strategy().OnRecycle(go);
    if (auto* reset = go->GetComponent<PoolObjectReset>()) reset->OnReset2Cache();

    // With a cap of 10 and 10 copies cached, the eleventh is destroyed. It has already passed
    // OnRecycle and OnReset2Cache, but its cache flag is not set.
    if (m_MaxCount > 0 && static_cast<int>(m_CacheStack.size()) >= m_MaxCount) {
        Engine::DestroyAtEndOfFrame(go);
        // The copy stays alive until the frame ends, so it is remembered here for Returned() to
        // recognise it.
        m_Dropped.emplace_back(go);
        return;
    }
    if (auto* cacheAble = go->GetComponent<ICacheAble>()) {
        cacheAble->setCacheFlag(true);
        cacheAble->OnCacheReset();
    }
    go->transform()->SetParent(m_Root.get(), true);
    go->SetActive(false);
    m_CacheStack.emplace_back(go);
}

void GameObjectPool::setMaxCacheCount(int value) {
    m_MaxCount = value;
    DropDead();
    const std::size_t keep = value > 0 ? static_cast<std::size_t>(value) : 0;
    while (m_CacheStack.size() > keep) {
        Engine::Destroy(m_CacheStack.back().get());
        m_CacheStack.pop_back();
    }
    // The trimming above leaves at most `keep` copies, so this unsigned subtraction cannot wrap: a
    // cap of 5 with 3 cached makes 2.
    for (std::size_t missing = keep - m_CacheStack.size(); missing > 0; --missing) {
        Engine::GameObject* copy = CreateNewGameObject();
        if (copy == nullptr) break;
        Recycle(copy);
    }
}

int GameObjectPool::currentCount() {
    DropDead();
    return static_cast<int>(m_CacheStack.size());
}

void GameObjectPool::RemoveAllObject(bool destroySelf, bool destoryPrefab) {
    if (destoryPrefab && m_Prefab) {
        Engine::Destroy(m_Prefab.get());
        m_Prefab.reset();
    }
    if (!destroySelf) return;
    for (auto& cached : m_CacheStack)
        if (cached) Engine::DestroyAtEndOfFrame(cached.get());
    m_CacheStack.clear();
    if (m_Root) Engine::DestroyAtEndOfFrame(m_Root->gameObject());
    m_Root.reset();
}

Engine::GameObject* GameObjectPool::CreateNewGameObject() {
    if (!m_Prefab) return nullptr;
    return Engine::Instantiate(*m_Prefab, m_Root.get(), true);
}

// The pool holds a plain pointer and does not own the strategy, so a strategy passed to InitPool
// must outlive the pool's use of it.
IGameObjectPoolStrategy& GameObjectPool::Strategy() const {
    return m_Strategy != nullptr ? *m_Strategy : DefaultPoolStrategy::S();
}

// Copies destroyed by others (or with the scene) no longer count as cached.
void GameObjectPool::DropDead() {
    const auto dead = [](const Engine::Ref<Engine::GameObject>& copy) { return !copy; };
    std::erase_if(m_CacheStack, dead);
    std::erase_if(m_Dropped, dead);
}

bool GameObjectPool::Returned(const Engine::GameObject* go) const {
    const auto same = [go](const Engine::Ref<Engine::GameObject>& copy) { return copy.get() == go; };
    return std::any_of(m_CacheStack.begin(), m_CacheStack.end(), same) ||
           std::any_of(m_Dropped.begin(), m_Dropped.end(), same);
}

} // namespace Vantrel
