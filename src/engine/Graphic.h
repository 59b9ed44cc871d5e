#pragma once
// Graphic: base of everything drawn on a canvas (Image, Text and the UI widgets built on them). The renderer
// walks each canvas depth-first and calls OnDraw on active, enabled graphics, so later siblings draw on top.
// RenderScope components wrap the drawing of their object and its children (clipping, group alpha).
#include "engine/Behaviour.h"
#include "engine/Math.h"

#include <memory>
#include <utility>

namespace Engine {

class Canvas;
class Material;
class RectTransform;
class RenderContext;

class Graphic : public Behaviour {
public:
    static constexpr bool kNeedsRectTransform = true;

    const Color& color() const { return m_Color; }
    virtual void SetColor(const Color& color) { m_Color = color; }
    // Whether raycasts can hit it.
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    // The material whose shader draws the graphic instead of its own drawing (images only); null for none.
    // Shared with whoever set it.
    const std::shared_ptr<Material>& material() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    RectTransform* rectTransform() const;
    // The nearest canvas at or above this object (nullptr when not under one).
    Canvas* canvas() const;

    // Draws in world (canvas) units through the context.
    virtual void OnDraw(RenderContext& context) = 0;

private:
    Color m_Color = Color::white();
    bool m_RaycastTarget = true;
    std::shared_ptr<Material> m_Material;
};

// Implemented by components that change how their object and its descendants draw. Begin runs before the
// object's graphics, End after its last descendant.
class RenderScope {
public:
    virtual ~RenderScope() = default;
    virtual void BeginScope(RenderContext& context) = 0;
    virtual void EndScope(RenderContext& context) = 0;
};

} // namespace Engine
