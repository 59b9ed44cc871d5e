#pragma once
// Behaviour: a component with an enabled flag and life-cycle calls driven by the App's frame:
// Awake, OnEnable, Start (first frame after it was added), Update, LateUpdate, OnDisable, OnDestroy.
#include "engine/Component.h"

#include <cstdint>

namespace Engine {

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class App;
    friend class BehaviourRunner;
    friend class SceneGraph;

    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_EnableCalled = false; // OnEnable delivered and not yet matched by OnDisable
    bool m_Started = false;
    bool m_DestroyCalled = false;
    std::int64_t m_AddedFrame = 0;
};

} // namespace Engine
