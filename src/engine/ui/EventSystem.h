#pragma once
// EventSystem: once per frame it reads the primary pointer (left button or first touch) and delivers pointer
// down, up, click, begin-drag, drag and end-drag events to the UI objects under it, the mouse wheel's scroll
// to the nearest scroll handler under the pointer, keeps the selected object, and then lays out every layout
// group so the frame is drawn laid out. A press and a release in the
// same frame give a down, an up and a click. One per App, made on first use.
#include "engine/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <vector>

namespace Engine {

class EventSystem {
public:
    // The running App's event system.
    static EventSystem& current();

    std::vector<RaycastResult> RaycastAll(Vec2 screen) const;
    // Whether the pointer is over a UI graphic that takes raycasts.
    bool IsPointerOverGameObject() const;

    GameObject* currentSelectedGameObject() const { return m_Selected.get(); }
    // Deselects the old object (its deselect handlers), then selects the new one (its select handlers).
    void SetSelectedGameObject(GameObject* object);

    // One frame (from the App's frame callbacks): pointer events, then layout.
    void Tick();

private:
    void PointerDown(Vec2 position);
    void PointerHeld(Vec2 position);
    void PointerUp(Vec2 position);
    void Scroll(Vec2 position, Vec2 delta);
    RaycastResult FirstHit(Vec2 position) const;

    // Pixels the pointer must travel from the press before a drag begins.
    static constexpr float kDragThreshold = 10.0f;
    PointerEventData m_Data;
    Ref<GameObject> m_Press;
    Ref<GameObject> m_Drag;
    Ref<GameObject> m_Selected;
    bool m_Held = false;
};

} // namespace Engine
