#pragma once
// IController: the base of every behaviour controller of a scene object. A pooled component: its reset
// removes it from its object at once.
#include "core/pool/ICacheAble.h"
#include "engine/Behaviour.h"

class SceneGroup;

class IController : public Engine::Behaviour, public Vantrel::ICacheAble {
public:
    // Removes the controller component from its scene object.
    void OnCacheReset() override;
    bool cacheFlag() const override { return m_CacheFlag; }
    void setCacheFlag(bool value) override { m_CacheFlag = value; }

    virtual int CurrentState() const { return m_CurrentState; }
    virtual void SetCurrentState(int state) { m_CurrentState = state; }

    virtual void Init() {}
    virtual void HandleData() {}
    virtual void Turn2AppointState(int stateIndex) {}
    virtual void Stop() {}

    // The scene group owning the object; set when the controller is bound to its data.
    SceneGroup* DependSceneGroup = nullptr;

private:
    int m_CurrentState = 0;
    bool m_CacheFlag = false;
};
