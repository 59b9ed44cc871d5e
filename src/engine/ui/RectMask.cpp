/*
 * Pushes the rectangle's world corners as a clip before the scope draws and pops it afterwards,
 * and tests raycasts against the same rectangle.
 */
#include "engine/ui/RectMask.h"

#include "engine/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

void RectMask::BeginScope(RenderContext& context) {
    const RectTransform* rect = gameObject()->rectTransform();
    // Remembered so that EndScope pops only a clip that was really pushed.
    m_Pushed = rect != nullptr;
    if (m_Pushed) context.PushClip(rect->GetWorldCorners());
}

void RectMask::EndScope(RenderContext& context) {
    if (m_Pushed) context.PopClip();
    m_Pushed = false;
}

bool RectMask::IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const {
    // A disabled mask filters nothing.
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(gameObject()->rectTransform(), screenPoint,
                                                              eventCamera);
}

} // namespace Engine
