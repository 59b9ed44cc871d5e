// ObjectPool<T>: the process-wide pool of reusable plain objects of one class, reached through S().
// Objects are shared: the pool holds the cached ones and hands them out last in, first out; an object the
// pool drops (cache full, or trimmed) is freed only when its last other holder lets go. A class that sends
// itself back (ICacheType) derives from std::enable_shared_from_this and recycles shared_from_this().
#pragma once

#include "core/log/Log.h"
#include "core/pool/ICacheAble.h"
#include "core/singleton/Singleton.h"
#include "core/system/TypeName.h"

#include <concepts>
#include <memory>
#include <unordered_set>
#include <vector>

namespace Vantrel {

template <class T>
requires std::derived_from<T, ICacheAble>
class ObjectPool : public Singleton<ObjectPool<T>> {
public:
    // The most recently cached object, or a new one; its cacheFlag is cleared.
    std::shared_ptr<T> Allocate() {
        std::shared_ptr<T> result;
        if (m_CacheStack.empty()) {
            result = std::shared_ptr<T>(new T());
        } else {
            result = std::move(m_CacheStack.back());
            m_CacheStack.pop_back();
            m_Cached.erase(result.get());
        }
        result->setCacheFlag(false);
        return result;
    }

    // Gives `t` back. False when it is null, and when the cache is full: the object is then reset and
    // dropped. An object already returned (cached, or dropped by a full cache) is refused with a log line and
    // left as it is. True when cached.
    bool Recycle(std::shared_ptr<T> t) {
        if (!t) return false;
        if (t->cacheFlag() || m_Cached.contains(t.get())) {
            Log::E("ObjectPool<{0}>: an object was returned twice; the second return is refused",
                   ShortTypeName<T>());
            return false;
        }
        const bool full = m_MaxCount > 0 && static_cast<int>(m_CacheStack.size()) >= m_MaxCount;
        t->setCacheFlag(true);
        t->OnCacheReset();
        // A reset that puts every field back to its start must not let the object be returned again.
        t->setCacheFlag(true);
        if (full) return false;
        m_Cached.insert(t.get());
        m_CacheStack.push_back(std::move(t));
        return true;
    }

    // Sets the cap and fills the cache up to initCount (at most the cap when there is one).
    void Init(int maxCount, int initCount) {
        m_MaxCount = maxCount;
        const int target = maxCount > 0 && maxCount < initCount ? maxCount : initCount;
        for (int missing = target - CurrentCount(); missing > 0; --missing)
            Recycle(std::shared_ptr<T>(new T()));
    }

    // The cap; 0 or less means none.
    int maxCacheCount() const { return m_MaxCount; }
    // Stores the cap and drops cached objects above it (a cap of 0 or less empties the cache).
    void setMaxCacheCount(int value) {
        m_MaxCount = value;
        const std::size_t keep = value > 0 ? static_cast<std::size_t>(value) : 0;
        while (m_CacheStack.size() > keep) {
            m_Cached.erase(m_CacheStack.back().get());
            m_CacheStack.pop_back();
        }
    }

    int CurrentCount() const { return static_cast<int>(m_CacheStack.size()); }

private:
    friend class Singleton<ObjectPool<T>>;
    ObjectPool() = default;

    int m_MaxCount = 0;
    std::vector<std::shared_ptr<T>> m_CacheStack;
    // The objects of m_CacheStack, to know a second return of one whatever its flag says.
    std::unordered_set<const T*> m_Cached;
};

} // namespace Vantrel
