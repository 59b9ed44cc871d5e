// A pooled object that can give itself back to its own pool.
#pragma once

namespace Vantrel {

class ICacheType {
public:
    virtual ~ICacheType() = default;
    virtual void Recycle2Cache() = 0;
};

} // namespace Vantrel
