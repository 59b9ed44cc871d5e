/*
 * Derives position and rectangle on demand from anchors, pivot, anchored position and size delta.
 * Nothing is cached here: rect() asks parentRect(), which asks the parent's rect() in turn, so a
 * change to an ancestor's size shows at the next call.
 */
#include "engine/RectTransform.h"

namespace Engine {

Rect RectTransform::parentRect() const {
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

// The pivot picks a point between the two anchors: with anchors 0 and 1, pivot 0.25 and a parent
// spanning -100 to 100, the reference is -50.
Vec2 RectTransform::anchorReference() const {
    const Rect pr = parentRect();
    const Vec2 anchor = m_AnchorMin + Vec2::Scale(m_AnchorMax - m_AnchorMin, m_Pivot);
    return pr.position() + Vec2::Scale(pr.size(), anchor);
}

Vec3 RectTransform::localPosition() const {
    const Vec2 p = anchorReference() + m_AnchoredPosition;
    return {p.x, p.y, m_LocalZ};
}

void RectTransform::SetLocalPosition(const Vec3& position) {
    m_AnchoredPosition = position.xy() - anchorReference();
    m_LocalZ = position.z;
}

Vec2 RectTransform::offsetMin() const {
    return m_AnchoredPosition - Vec2::Scale(m_SizeDelta, m_Pivot);
}

// Moves the lower-left corner and keeps offsetMax. With size delta 100, position 0 and pivot 0.5,
// going from -50 to -30 gives size 80 and position 10, so offsetMax stays 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 offset = v - offsetMin();
    m_SizeDelta -= offset;
    m_AnchoredPosition += Vec2::Scale(offset, Vec2::one() - m_Pivot);
}

Vec2 RectTransform::offsetMax() const {
    return m_AnchoredPosition + Vec2::Scale(m_SizeDelta, Vec2::one() - m_Pivot);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - offsetMax();
    m_SizeDelta += offset;
    m_AnchoredPosition += Vec2::Scale(offset, m_Pivot);
}

Rect RectTransform::rect() const {
    const Vec2 size = Vec2::Scale(parentRect().size(), m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    return {-Vec2::Scale(size, m_Pivot), size};
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vec3(r.xMin(), r.yMin()), Vec3(r.xMin(), r.yMax()), Vec3(r.xMax(), r.yMax()),
            Vec3(r.xMax(), r.yMin())};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vec3, 4> corners = GetLocalCorners();
    const Affine m = localToWorldMatrix();
    for (Vec3& c : corners)
        c = m.Point(c);
    return corners;
}

// Inverts rect(): with a parent 200 wide and anchors 0.25 and 0.75, a size of 150 stores 50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vec2 parentSize = parentRect().size();
    if (i == 0)
        m_SizeDelta.x = size - parentSize.x * (m_AnchorMax.x - m_AnchorMin.x);
    else
        m_SizeDelta.y = size - parentSize.y * (m_AnchorMax.y - m_AnchorMin.y);
}

// Collapsed anchors make the size delta the full size. Top, inset 10, size 40 and pivot 0.5 give
// position -30, so the rectangle spans -50 to -10 from the parent's top.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool fromMax = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromMax ? 1.0f : 0.0f;
    if (vertical) {
        m_AnchorMin.y = m_AnchorMax.y = anchor;
        m_SizeDelta.y = size;
        m_AnchoredPosition.y = fromMax ? -inset - size * (1.0f - m_Pivot.y) : inset + size * m_Pivot.y;
    } else {
        m_AnchorMin.x = m_AnchorMax.x = anchor;
        m_SizeDelta.x = size;
        m_AnchoredPosition.x = fromMax ? -inset - size * (1.0f - m_Pivot.x) : inset + size * m_Pivot.x;
    }
}

} // namespace Engine
