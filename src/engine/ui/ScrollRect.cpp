/*
 * Scrolls a content rectangle by changing its anchored position. Dragging, the wheel, the
 * normalised setters and the per-frame clamp all work out an offset in the viewport's local space
 * and hand it to MoveContent, which limits it, converts it to the parent's space, applies it and
 * notifies the listeners. Positions are measured afresh from ContentBounds each time; only a drag
 * keeps state, namely where the pointer and the content's minimum corner were when it began.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void ScrollRect::Awake() {
    EventSystem::current();
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = m_Viewport.get()) return v;
    return gameObject() ? gameObject()->rectTransform() : nullptr;
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* content = m_Content.get();
    const RectTransform* view = viewport();
    if (!content || !view) return {};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // All four corners are taken, because content rotated against the viewport may have its
    // extremes at any of them.
    for (const Vec3& corner : content->GetWorldCorners()) {
        const Vec3 local = view->InverseTransformPoint(corner);
        minX = std::min(minX, local.x);
        minY = std::min(minY, local.y);
        maxX = std::max(maxX, local.x);
        maxY = std::max(maxY, local.y);
    }
    return Rect::MinMax(minX, minY, maxX, maxY);
}

Vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* view = viewport();
    if (!m_Content || !view) return {};
    const Rect bounds = ContentBounds();
    const Rect visible = view->rect();
    const auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        const float room = contentSize - viewSize;
        // Content no larger than the view has no scroll range, so the result is just one end: 1
        // when it starts before the view's minimum edge, otherwise 0.
        if (room <= 0.0f) return viewMin > contentMin ? 1.0f : 0.0f;
        // A view from 0 to 100 over content from -50 to 150 has room 100 and gives 0.5.
        return (viewMin - contentMin) / room;
    };
    return {axis(visible.xMin(), visible.width, bounds.xMin(), bounds.width),
            axis(visible.yMin(), visible.height, bounds.yMin(), bounds.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    const RectTransform* view = viewport();
    if (!m_Content || !view) return;
    const Rect bounds = ContentBounds();
    const Rect visible = view->rect();
    // Where the content's minimum corner must be for the view to show `position`.
    const Vec2 wantedMin(visible.xMin() - position.x * (bounds.width - visible.width),
                         visible.yMin() - position.y * (bounds.height - visible.height));
    MoveContent(wantedMin - bounds.min());
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, normalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({normalizedPosition().x, value});
}

// Needs a viewport, which MoveContent checks before calling.
Vec2 ScrollRect::ClampOffset(Vec2 offset) const {
    if (m_MovementType != MovementType::Clamped) return offset;
    const RectTransform* view = viewport();
    const Rect bounds = ContentBounds();
    const Rect visible = view->rect();
    const auto axis = [](float move, float contentMin, float contentMax, float viewMin, float viewMax) {
        const float newMin = contentMin + move;
        const float newMax = contentMax + move;
        if (contentMax - contentMin <= viewMax - viewMin) {
            // Smaller than the view: it stays inside it.
            if (newMin < viewMin) return viewMin - contentMin;
            if (newMax > viewMax) return viewMax - contentMax;
            return move;
        }
        // Larger content must leave no gap at either edge. With the view from 0 to 100 and content
        // from -20 to 280, a move of 50 would put the left edge at 30, so it is cut to 20.
        if (newMin > viewMin) return viewMin - contentMin;
        if (newMax < viewMax) return viewMax - contentMax;
        return move;
    };
    return {axis(offset.x, bounds.xMin(), bounds.xMax(), visible.xMin(), visible.xMax()),
            axis(offset.y, bounds.yMin(), bounds.yMax(), visible.yMin(), visible.yMax())};
}

void ScrollRect::MoveContent(Vec2 offset) {
    RectTransform* content = m_Content.get();
    const RectTransform* view = viewport();
    if (!content || !view) return;
    offset = ClampOffset(offset);
    // Listeners hear only of real moves, and the call made each frame by LateUpdate stays silent
    // while the content is in place.
    if (offset.x == 0.0f && offset.y == 0.0f) return;
    // The offset is in viewport space; the content moves in its parent's space.
    const Vec3 worldOffset = view->TransformVector(Vec3(offset));
    const Transform* parent = content->parent();
    // Converted as a vector, so the parent's scale and rotation count but its position does not.
    const Vec3 parentOffset = parent ? parent->InverseTransformVector(worldOffset) : worldOffset;
    content->SetAnchoredPosition(content->anchoredPosition() + parentOffset.xy());
    m_OnValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = m_Content.get();
    if (data.button != 0 || !content || !isActiveAndEnabled()) return;
    // From the press point, so the content stays under the finger once the drag threshold is passed.
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), data.pressPosition, nullptr,
                                                                  local))
        return;
    // Set only once the press point has been converted, so OnDrag never works from stale start
    // values.
    m_Dragging = true;
    m_PointerStart = local;
    m_ContentStart = ContentBounds().min();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!m_Dragging || !m_Content) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), data.position, nullptr, local))
        return;
    // Measured from the start of the drag, not from the last event, so movement lost to clamping
    // does not build up: a pointer 30 units past the limit must come back 30 before the content
    // follows.
    Vec2 wanted = m_ContentStart + (local - m_PointerStart);
    const Vec2 now = ContentBounds().min();
    // A locked axis keeps the content's present place, giving an offset of 0 there.
    if (!m_Horizontal) wanted.x = now.x;
    if (!m_Vertical) wanted.y = now.y;
    MoveContent(wanted - now);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    // Ignored during a drag, whose next event would place the content from its start values again.
    if (!m_Content || !isActiveAndEnabled() || m_Dragging) return;
    Vec2 delta = data.scrollDelta;
    if (m_Vertical && !m_Horizontal) {
        // The stronger wheel axis wins, so a sideways wheel also scrolls a vertical view.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    } else if (m_Horizontal && !m_Vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    } else if (!m_Horizontal && !m_Vertical) {
        return;
    }
    // The content moves against the wheel: turning it up brings the content's upper part into view.
    MoveContent({-delta.x * m_ScrollSensitivity, -delta.y * m_ScrollSensitivity});
}

void ScrollRect::LateUpdate() {
    // A zero offset still passes through ClampOffset, which returns the correction needed if the
    // content or viewport has changed size or moved.
    if (m_MovementType == MovementType::Clamped && !m_Dragging && m_Content) MoveContent({0.0f, 0.0f});
}

void ScrollRect::OnCloned(const CloneMap& map) {
    m_Content = map.Map(m_Content.get());
    m_Viewport = map.Map(m_Viewport.get());
    // A clone does not take over a drag in progress on the original.
    m_Dragging = false;
}

} // namespace Engine
