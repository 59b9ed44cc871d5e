/*
 * Passes changes of the enabled flag on to BehaviourRunner once the behaviour is awake and active.
 */
#include "engine/Behaviour.h"

#include "engine/BehaviourRunner.h"
#include "engine/GameObject.h"

namespace Engine {

// The life-cycle flags are not copied, so the copy counts as not yet awoken or started.
Behaviour::Behaviour(const Behaviour& other) : Component(other), m_Enabled(other.m_Enabled) {
}

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    if (gameObject() && gameObject()->activeInHierarchy() && m_Awoken && !m_DestroyCalled)
        BehaviourRunner::SyncEnabled(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return m_Enabled && gameObject() && gameObject()->activeInHierarchy() && alive();
}

} // namespace Engine
