/*
 * Holds a value within a range and shows it through the anchors of a fill and a handle. Pointer
 * input becomes a fraction of the track, then a value, and ends in Set like the other value
 * changes. Set clamps, stores, updates the visuals and only then notifies, so a listener sees the
 * slider already up to date.
 */
#include "engine/ui/Slider.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Slider::SetMinValue(float value) {
    m_MinValue = value;
    // The present value is clamped again and may change, which notifies: raising the minimum to 5
    // moves a value of 3 to 5.
    Set(m_Value, true);
}

void Slider::SetMaxValue(float value) {
    m_MaxValue = value;
    Set(m_Value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    m_WholeNumbers = whole;
    Set(m_Value, true);
}

void Slider::SetDirection(Direction direction) {
    m_Direction = direction;
    UpdateVisuals();
}

float Slider::Clamp(float value) const {
    // The limits are put in order first because std::clamp requires it, which allows a minimum
    // above the maximum.
    float v = std::clamp(value, std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue));
    if (m_WholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    const bool changed = clamped != m_Value;
    m_Value = clamped;
    UpdateVisuals();
    if (changed && notify) m_OnValueChanged.Invoke(m_Value);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (m_MaxValue == m_MinValue) return 0.0f;
    // Also holds for a range that runs downwards: minimum 10, maximum 0 and value 4 give -6 / -10
    // = 0.6.
    return Clamp01((m_Value - m_MinValue) / (m_MaxValue - m_MinValue));
}

void Slider::SetNormalizedValue(float value) {
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * Clamp01(value));
}

void Slider::SetFillRect(RectTransform* rect) {
    m_FillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_HandleRect = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = m_FillRect.get()) {
        Vec2 min = fill->anchorMin();
        Vec2 max = fill->anchorMax();
        if (a == 0) {
            // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed. Anchors on the other axis
            // are left alone.
            min.x = reversed() ? 1.0f - n : 0.0f;
            max.x = reversed() ? 1.0f : n;
        } else {
            min.y = reversed() ? 1.0f - n : 0.0f;
            max.y = reversed() ? 1.0f : n;
        }
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    if (RectTransform* handle = m_HandleRect.get()) {
        Vec2 min = handle->anchorMin();
        Vec2 max = handle->anchorMax();
        const float at = reversed() ? 1.0f - n : n;
        // Equal anchors pin the handle to one point of its parent along the axis.
        if (a == 0)
            min.x = max.x = at;
        else
            min.y = max.y = at;
        handle->SetAnchorMin(min);
        handle->SetAnchorMax(max);
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    // The track is the parent of the handle (or of the fill), else the slider itself.
    const RectTransform* track = nullptr;
    // The cast gives null for a missing parent or one without a rectangle, and the next choice is
    // tried.
    if (RectTransform* handle = m_HandleRect.get()) track = dynamic_cast<RectTransform*>(handle->parent());
    if (!track)
        if (RectTransform* fill = m_FillRect.get()) track = dynamic_cast<RectTransform*>(fill->parent());
    if (!track) track = gameObject()->rectTransform();
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, screen, nullptr, local)) return;
    const Rect r = track->rect();
    const int a = axis();
    const float length = a == 0 ? r.width : r.height;
    if (length <= 0.0f) return;
    // Local points are relative to the pivot, so the minimum edge is subtracted: on a track from
    // -100 to 100, 50 gives 0.75, or 0.25 reversed. Points past the ends are limited by
    // SetNormalizedValue.
    float n = ((a == 0 ? local.x - r.xMin() : local.y - r.yMin())) / length;
    if (reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (data.button == 0 && IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button == 0 && IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnCloned(const CloneMap& map) {
    // The base remaps its target graphic, which would otherwise be left out.
    Selectable::OnCloned(map);
    m_FillRect = map.Map(m_FillRect.get());
    m_HandleRect = map.Map(m_HandleRect.get());
}

} // namespace Engine
