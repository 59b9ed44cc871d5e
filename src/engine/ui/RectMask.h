#pragma once
// RectMask: clips what its object and its descendants draw to its rectangle (its bounding box on screen),
// and lets raycasts hit them only inside it.
#include "engine/Behaviour.h"
#include "engine/Graphic.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {

class RectMask : public Behaviour, public RenderScope, public IRaycastFilter {
public:
    static constexpr bool kNeedsRectTransform = true;

    void BeginScope(RenderContext& context) override;
    void EndScope(RenderContext& context) override;
    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const override;

private:
    bool m_Pushed = false;
};

} // namespace Engine
