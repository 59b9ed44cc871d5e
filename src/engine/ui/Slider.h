/*
 * Declares a control whose range, rounding and value setters share one private path, Set, so
 * clamping, visuals and notification stay in step. Direction is split into an axis and a reversed
 * flag, which both drawing and pointer input use, so the two agree on where a value lies.
 */
#pragma once
// Slider: a value between minValue and maxValue shown by a fill rectangle and a handle, set by pressing or
// dragging along its direction while interactable.
#include "engine/RectTransform.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    // The end named first is where the minimum value sits.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return m_MinValue; }
    void SetMinValue(float value);
    float maxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction direction);

    float value() const { return m_Value; }
    // Clamped into range (and rounded for whole numbers); notifies the listeners when the value changes.
    void SetValue(float value);
    // Clamps and redraws like SetValue but calls no listener, which suits a listener that writes
    // the value back.
    void SetValueWithoutNotify(float value);
    // 0 at minValue and 1 at maxValue; 0 when the two are equal.
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    UiEvent<float>& onValueChanged() { return m_OnValueChanged; }

    RectTransform* fillRect() const { return m_FillRect.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return m_HandleRect.get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnCloned(const CloneMap& map) override;

protected:
    // Rewrites the anchors, replacing any set by hand while the slider was disabled.
    void OnEnable() override { UpdateVisuals(); }

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);
    // 0 is x and 1 is y.
    int axis() const {
        return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1;
    }
    // True when the value grows towards the smaller coordinate, left or down.
    bool reversed() const {
        return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
    }

    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    Direction m_Direction = Direction::LeftToRight;
    float m_Value = 0.0f;
    // Both rectangles are optional; a null one is skipped when drawing and when looking for the
    // track.
    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    UiEvent<float> m_OnValueChanged;
};

} // namespace Engine
