// A component a pooled scene object can carry to clean itself up when it returns to its GameObjectPool.
#pragma once

#include "engine/Behaviour.h"

namespace Vantrel {

class PoolObjectReset : public Engine::Behaviour {
public:
    virtual void OnReset2Cache() {}
};

} // namespace Vantrel
