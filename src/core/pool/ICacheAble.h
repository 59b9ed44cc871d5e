// The contract of a pooled object: the pool resets it when it comes back and flags it while it is cached.
#pragma once

namespace Vantrel {

class ICacheAble {
public:
    virtual ~ICacheAble() = default;
    // Puts the object back into its initial state as it enters a pool's cache.
    virtual void OnCacheReset() = 0;
    // True while the object lies in a pool's cache; pools refuse an object whose flag is already set.
    virtual bool cacheFlag() const = 0;
    virtual void setCacheFlag(bool value) = 0;
};

} // namespace Vantrel
