// The contract of every singleton manager: one hook that runs once when its instance is made.
#pragma once

namespace Vantrel {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

} // namespace Vantrel
