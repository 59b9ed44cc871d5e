#pragma once
// ScrollRect: a viewport over a larger content rectangle, scrolled by dragging (horizontally and/or
// vertically), by the mouse wheel or by setting the normalised position: (0, 0) shows the content's
// bottom-left, (1, 1) its top-right. Clamped movement keeps the content covering the viewport.
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

#include "engine/Behaviour.h"

namespace Engine {

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static constexpr bool kNeedsRectTransform = true;
    enum class MovementType { Unrestricted, Clamped };
    // Canvas units the content moves per wheel notch, unless set otherwise.
    static constexpr float kDefaultScrollSensitivity = 40.0f;

    RectTransform* content() const { return m_Content.get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    // The visible area; the scroll rect's own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool on) { m_Horizontal = on; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool on) { m_Vertical = on; }
    MovementType movementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    // Canvas units per wheel notch.
    float scrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float units) { m_ScrollSensitivity = units; }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    // Called with the normalised position whenever the content moves.
    UiEvent<Vec2>& onValueChanged() { return m_OnValueChanged; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    // Wheel up shows what lies above; on a view that scrolls one way only, either wheel axis scrolls it.
    void OnScroll(PointerEventData& data) override;
    void OnCloned(const CloneMap& map) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // Content bounds in the viewport's local space.
    Rect ContentBounds() const;
    // Moves the content by a viewport-space offset, clamping when asked.
    void MoveContent(Vec2 offset);
    Vec2 ClampOffset(Vec2 offset) const;

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Clamped;
    float m_ScrollSensitivity = kDefaultScrollSensitivity;
    bool m_Dragging = false;
    Vec2 m_PointerStart;
    Vec2 m_ContentStart;
    UiEvent<Vec2> m_OnValueChanged;
};

} // namespace Engine
