// IResLoader: what a user of the resource layer asks of its loader.
#pragma once

#include "services/resources/ResListener.h"

#include <string>

namespace Vantrel {

class IResLoader {
public:
    virtual ~IResLoader() = default;
    virtual bool Add2Load(const std::string& name, ResListener listener = {}, bool lastOrder = true) = 0;
    virtual void ReleaseAllRes() = 0;
    virtual void UnloadImage(bool flag) = 0;
};

} // namespace Vantrel
