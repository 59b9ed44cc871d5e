/*
 * Turns the polled pointer state into handler calls. Tick runs press, held movement, release and
 * scroll in that order and finishes with layout. A press fills m_Data and picks the press and drag
 * targets, which the held and release steps then use until the release clears them. Targets are
 * kept in refs and read again after handlers run, because a handler may destroy objects.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Input.h"
#include "engine/assets/AppService.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiRaycaster.h"

namespace Engine {

EventSystem& EventSystem::current() {
    return AppService<EventSystem>();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) const {
    return UiRaycaster::RaycastAll(screen);
}

bool EventSystem::IsPointerOverGameObject() const {
    return FirstHit(Input::mousePosition().xy()).gameObject != nullptr;
}

RaycastResult EventSystem::FirstHit(Vec2 position) const {
    std::vector<RaycastResult> hits = UiRaycaster::RaycastAll(position);
    // The front hit is taken as the topmost; no hit gives a result whose gameObject is null.
    return hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = m_Selected.get();
    if (old == object) return;
    // Stored before the handlers run, so a deselect handler that asks for the selection already
    // sees the new one.
    m_Selected = object;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have selected something else or destroyed the object; then the select
    // call is skipped.
    if (object && m_Selected.get() == object)
        ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Tick() {
    const Vec2 position = Input::mousePosition().xy();
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    if (down) PointerDown(position);
    // Also runs in the frames of the press and the release, so the last movement reaches the drag
    // target before the drag ends.
    if (m_Held) PointerHeld(position);
    // A release without a press seen here is ignored.
    if (up && m_Held) PointerUp(position);
    if (const Vec2 scroll = Input::mouseScrollDelta(); scroll.x != 0.0f || scroll.y != 0.0f)
        Scroll(position, scroll);
    // Comes last so that changes made by this frame's handlers are laid out in the same frame.
    LayoutRebuilder::RebuildAll();
}

void EventSystem::Scroll(Vec2 position, Vec2 delta) {
    // Uses its own event data, so wheel movement during a drag leaves the press state in m_Data
    // alone.
    PointerEventData data;
    data.position = position;
    data.scrollDelta = delta;
    data.pointerCurrentRaycast = FirstHit(position);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject,
                                                    [&data](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::PointerDown(Vec2 position) {
    m_Data = PointerEventData{};
    m_Data.position = position;
    m_Data.pressPosition = position;
    m_Data.eligibleForClick = true;
    m_Data.pointerCurrentRaycast = FirstHit(position);
    m_Data.pointerPressRaycast = m_Data.pointerCurrentRaycast;
    m_Held = true;

    GameObject* hit = m_Data.pointerCurrentRaycast.gameObject;
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    // Runs before the down handlers: an input field being edited ends its edit before the pressed
    // object reacts. Pressing where no select handler is found clears the selection.
    SetSelectedGameObject(selectable);

    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [this](IPointerDownHandler& h) { h.OnPointerDown(m_Data); });
    // With no down handler at or above the hit, the nearest click handler takes the press, so it
    // can still be clicked.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    m_Press = press;
    m_Data.pointerPress = press;
    m_Drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    m_Data.pointerDrag = m_Drag.get();
}

void EventSystem::PointerHeld(Vec2 position) {
    m_Data.delta = position - m_Data.position;
    m_Data.position = position;
    GameObject* drag = m_Drag.get();
    if (!drag) return;
    // The distance is measured from the press, not from the last frame: from (100, 100) to (106,
    // 108) is exactly 10 pixels and begins a drag.
    if (!m_Data.dragging && (position - m_Data.pressPosition).magnitude() >= kDragThreshold) {
        m_Data.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(drag,
                                                  [this](IBeginDragHandler& h) { h.OnBeginDrag(m_Data); });
        // A drag taken by another object than the press (a list under a button) cancels the press.
        if (GameObject* press = m_Press.get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(
                press, [this](IPointerUpHandler& h) { h.OnPointerUp(m_Data); });
            m_Data.eligibleForClick = false;
            m_Press.reset();
            m_Data.pointerPress = nullptr;
        }
        // The first drag event carries the whole travel since the press, so the pixels spent
        // reaching the threshold are not lost.
        m_Data.delta = position - m_Data.pressPosition;
    }
    // The target is read again because the begin-drag handler may have destroyed it; a still
    // pointer sends no drag event.
    if (m_Data.dragging && (m_Data.delta.x != 0.0f || m_Data.delta.y != 0.0f) && m_Drag.get())
        ExecuteEvents::Execute<IDragHandler>(m_Drag.get(), [this](IDragHandler& h) { h.OnDrag(m_Data); });
}

void EventSystem::PointerUp(Vec2 position) {
    m_Data.position = position;
    m_Data.pointerCurrentRaycast = FirstHit(position);
    m_Held = false;
    GameObject* press = m_Press.get();
    if (press)
        ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                  [this](IPointerUpHandler& h) { h.OnPointerUp(m_Data); });
    // Found by walking up from the object under the release, so pressing a button's label and
    // releasing on its background still clicks the button.
    GameObject* clickHandler =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(m_Data.pointerCurrentRaycast.gameObject);
    // The press target must have survived its up handler and be the click handler under the
    // release. Dragging the press target itself does not cancel the click.
    if (press && m_Press.get() == press && press == clickHandler && m_Data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [this](IPointerClickHandler& h) { h.OnPointerClick(m_Data); });
    if (m_Data.dragging && m_Drag.get())
        ExecuteEvents::Execute<IEndDragHandler>(m_Drag.get(),
                                                [this](IEndDragHandler& h) { h.OnEndDrag(m_Data); });
    m_Data.dragging = false;
    m_Data.eligibleForClick = false;
    m_Press.reset();
    m_Drag.reset();
    m_Data.pointerPress = nullptr;
    m_Data.pointerDrag = nullptr;
}

} // namespace Engine
