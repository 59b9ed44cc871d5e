/*
 * Resizes its own rectangle one axis at a time from the size LayoutUtility reports, with axis 0
 * horizontal and 1 vertical. Changing a fit mode does not resize anything at once; it raises the
 * version that layoutSettingsVersion reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

void ContentSizeFitter::Awake() {
    EventSystem::current();
}

void ContentSizeFitter::Change(int axis, FitMode mode) {
    // Setting the same mode again leaves the version alone, so it does not look like a change.
    if (m_Fit[axis] == mode) return;
    m_Fit[axis] = mode;
    ++m_Version;
}

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rect = gameObject() ? gameObject()->rectTransform() : nullptr;
    if (!rect || m_Fit[axis] == FitMode::Unconstrained) return;
    const float size = m_Fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                       : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace Engine
