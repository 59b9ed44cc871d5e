#pragma once
// RectTransform: a Transform laid out as a rectangle relative to its parent rectangle (anchors, pivot,
// anchored position, size delta). Units are canvas units: y up, origin at the parent's pivot.
#include "engine/Transform.h"

#include <array>

namespace Engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    const Vec2& anchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vec2 v) { m_AnchorMin = v; }
    const Vec2& anchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vec2 v) { m_AnchorMax = v; }
    const Vec2& pivot() const { return m_Pivot; }
    void SetPivot(Vec2 v) { m_Pivot = v; }
    // The pivot's offset from the anchor reference point.
    const Vec2& anchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vec2 v) { m_AnchoredPosition = v; }
    // Size beyond the span between the anchors.
    const Vec2& sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 v) { m_SizeDelta = v; }

    // Lower-left corner relative to the lower-left anchor, upper-right relative to the upper-right anchor.
    Vec2 offsetMin() const;
    void SetOffsetMin(Vec2 v);
    Vec2 offsetMax() const;
    void SetOffsetMax(Vec2 v);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> GetWorldCorners() const;
    std::array<Vec3, 4> GetLocalCorners() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both to one parent edge and places the rectangle inset from it with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    Vec3 localPosition() const override;
    void SetLocalPosition(const Vec3& position) override;

    // The parent's rectangle when the parent is a RectTransform, else an empty one at the origin.
    Rect parentRect() const;

private:
    Vec2 anchorReference() const;

    Vec2 m_AnchorMin{0.5f, 0.5f};
    Vec2 m_AnchorMax{0.5f, 0.5f};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_AnchoredPosition;
    Vec2 m_SizeDelta{100.0f, 100.0f};
    float m_LocalZ = 0.0f;
};

} // namespace Engine
