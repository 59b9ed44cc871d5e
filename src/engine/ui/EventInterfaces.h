#pragma once
// Pointer event data and the handler interfaces that components implement to receive pointer and selection
// events from the EventSystem, plus the raycast filter hook that lets a touch pass through a graphic.
#include "engine/Math.h"

namespace Engine {

class Camera;
class GameObject;
class Graphic;
class Canvas;

// One hit of a UI raycast.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Vec2 screenPosition;
    Vec3 worldPosition;
    // Position in draw order across all canvases (higher is drawn later, so nearer the top).
    int drawIndex = 0;
};

struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
    int button = 0;
    // The object that took the press (its down or click handler), the one being dragged, and what lies under
    // the pointer now and at the press.
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    // Mouse-wheel movement of this frame (notches; y > 0 away from the user).
    Vec2 scrollDelta;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// The mouse wheel turned over the object (or one of its children).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// Selection: the selected object changes at a press (to the nearest select handler under it, or to none).
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// A component on a graphic's object or on one of its parents that decides whether a screen point hits the
// graphic: true means hit, false lets the touch through to what lies behind. A null camera means the canvas's
// own mapping.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const = 0;
};

} // namespace Engine
