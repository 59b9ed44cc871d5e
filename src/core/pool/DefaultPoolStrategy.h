// The strategy of every pool: hides the pool's root and does nothing as copies go out or come back.
#pragma once

#include "core/pool/IGameObjectPoolStrategy.h"
#include "core/singleton/Singleton.h"

namespace Vantrel {

class DefaultPoolStrategy : public Singleton<DefaultPoolStrategy>, public IGameObjectPoolStrategy {
public:
    void ProcessContainer(Engine::GameObject* container) override;
    void OnAllcate(Engine::GameObject*) override {}
    void OnRecycle(Engine::GameObject*) override {}
};

} // namespace Vantrel
