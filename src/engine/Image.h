#pragma once
// Image: draws a sprite (or a plain colour when it has none) into its RectTransform's rectangle, tinted by
// its colour: simple, nine-sliced, or filled (horizontal, vertical or radial by fillAmount).
#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right,
    // 2 top, 3 left; Radial90 corners 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
    // Radial180 edges 0 bottom, 1 left, 2 top, 3 right.

    const SpritePtr& sprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite) { m_Sprite = std::move(sprite); }
    Type type() const { return m_Type; }
    void SetType(Type type) { m_Type = type; }
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = Clamp01(amount); }
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { m_FillOrigin = origin; }
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { m_FillClockwise = clockwise; }
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }

    // Sizes the rectangle to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

    void OnDraw(RenderContext& context) override;

    // Moves corner `corner` (0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right) of a simple image's
    // quad by this many local units when it is drawn; none here. Asked anew every frame.
    virtual Vec2 CornerOffset(int corner) const { return {}; }

private:
    void DrawSimple(RenderContext& context, const Rect& r);
    void DrawSliced(RenderContext& context, const Rect& r);
    void DrawFilled(RenderContext& context, const Rect& r);
    Rect DrawRect() const;

    SpritePtr m_Sprite;
    Type m_Type = Type::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.0f;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    bool m_PreserveAspect = false;
};

} // namespace Engine
