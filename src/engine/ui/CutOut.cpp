/*
 * Lays the cut-out's rectangle over its target and makes the raycast filter reject points inside
 * it. The filter tests the cut-out's own rectangle, not the target's, so the hole for input stays
 * where the last fit put it.
 */
#include "engine/ui/CutOut.h"

#include "engine/GameObject.h"
#include "engine/ui/CutOutRaycastFilter.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

void CutOut::SetFitTarget(RectTransform* target) {
    m_FitTarget = target;
    FitTarget();
}

void CutOut::FitTarget() {
    RectTransform* target = m_FitTarget.get();
    RectTransform* own = gameObject() ? gameObject()->rectTransform() : nullptr;
    if (!target || !own || !isActiveAndEnabled()) return;
    // With both anchors on one point the size delta is the size itself, so the target's size can
    // be copied directly below.
    own->SetAnchorMin({0.5f, 0.5f});
    own->SetAnchorMax({0.5f, 0.5f});
    own->SetPivot(target->pivot());
    own->SetSizeDelta(target->rect().size());
    const Vec3 targetScale = target->lossyScale();
    const Vec3 parentScale = own->parent() ? own->parent()->lossyScale() : Vec3::one();
    // Dividing by the parent's scale gives the target's world scale: a target at 2 under a parent
    // at 4 needs a local 0.5. A parent scale of 0 leaves the target's value undivided.
    const auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    own->SetLocalScale({divide(targetScale.x, parentScale.x), divide(targetScale.y, parentScale.y),
                        divide(targetScale.z, parentScale.z)});
    own->SetEulerAngles(target->eulerAngles());
    own->SetPosition(target->position());
}

bool CutOutRaycastFilter::IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const {
    const CutOut* cut = m_Target.get();
    // If either the filter or the cut-out is inactive there is no hole, and every point is valid.
    if (!isActiveAndEnabled() || !cut || !cut->isActiveAndEnabled()) return true;
    return !RectTransformUtility::RectangleContainsScreenPoint(cut->gameObject()->rectTransform(),
                                                               screenPoint, eventCamera);
}

} // namespace Engine
