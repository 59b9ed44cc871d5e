#pragma once
// Mask: limits what its descendants draw to the mask's rectangle (the shape of the graphic on its object),
// shows or hides its own graphic, and lets raycasts hit its subtree only inside it. Cut-outs (CutOut) inside
// the mask remove their shapes from it: graphics drawn after a cut-out are not drawn where it lies.
#include "engine/Behaviour.h"
#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/ui/EventInterfaces.h"

#include <vector>

namespace Engine {

class GameObject;

class Mask : public Behaviour, public RenderScope, public IRaycastFilter {
public:
    static constexpr bool kNeedsRectTransform = true;

    bool showMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_ShowMaskGraphic = show; }

    void BeginScope(RenderContext& context) override;
    void EndScope(RenderContext& context) override;
    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const override;

    // What is left of `area` once every hole is taken out of it, as rectangles.
    static std::vector<Rect> Subtract(const Rect& area, const std::vector<Rect>& holes);

private:
    enum class Mode { Off, Clip, Redraw };

    void Redraw(RenderContext& context);
    void DrawNode(GameObject* object, RenderContext& context, bool root, std::vector<Rect>& holes);
    void DrawOutsideHoles(Graphic& graphic, RenderContext& context, const std::vector<Rect>& holes);
    Rect FrameRect(const RenderContext& context, const RectTransform* rect) const;

    bool m_ShowMaskGraphic = true;
    Mode m_Mode = Mode::Off;
    Rect m_MaskRect;
};

} // namespace Engine
