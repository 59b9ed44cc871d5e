/*
 * Combines a control's own flag, its active state and its canvas groups into one answer, and keeps
 * a graphic for it.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return m_Interactable && isActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(gameObject());
}

void Selectable::Awake() {
    EventSystem::current();
    // A graphic assigned before Awake is kept.
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnCloned(const CloneMap& map) {
    m_TargetGraphic = map.Map(m_TargetGraphic.get());
}

} // namespace Engine
