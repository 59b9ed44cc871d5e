// Hooks a GameObjectPool calls while it is set up and as copies go out and come back.
#pragma once

namespace Engine {
class GameObject;
}

namespace Vantrel {

class IGameObjectPoolStrategy {
public:
    virtual ~IGameObjectPoolStrategy() = default;
    // Called once while the pool is set up, with the pool's root object.
    virtual void ProcessContainer(Engine::GameObject* container) = 0;
    virtual void OnAllcate(Engine::GameObject* result) = 0;
    virtual void OnRecycle(Engine::GameObject* result) = 0;
};

} // namespace Vantrel
