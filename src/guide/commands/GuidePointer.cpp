/*
 * Tests a press against a node by raycasting that node's canvas, and sends the node pointer events
 * built by hand. TrackPress is called once per frame with state the caller owns, and its OnNode
 * result is the cue for ClickAfterFinish.
 */
#include "guide/commands/GuidePointer.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UiRaycaster.h"

namespace GuidePointer {

namespace {

Engine::PointerEventData FreshData() {
    Engine::PointerEventData data;
    data.position = Engine::Input::mousePosition().xy();
    // Press and current position are equal, so the event describes a press without any drag.
    data.pressPosition = data.position;
    data.eligibleForClick = true;
    return data;
}

} // namespace

bool IsOverNode(const Engine::Transform& node, std::vector<Engine::RaycastResult>& results) {
    const Engine::Canvas* canvas = node.gameObject()->GetComponentInParent<Engine::Canvas>();
    // Without a canvas above it the node cannot be hit, so a press never begins on it.
    if (canvas == nullptr) return false;
    results = Engine::UiRaycaster::Raycast(canvas, Engine::Input::mousePosition().xy());
    bool over = false;
    // One hit on the node or a descendant is enough, whatever else was hit, so a label inside a
    // button counts as the button.
    for (auto it = results.rbegin(); it != results.rend() && !over; ++it)
        over = it->gameObject != nullptr && it->gameObject->transform()->IsChildOf(&node);
    results.clear();
    return over;
}

void SendPointerDown(Engine::Transform& node) {
    Engine::PointerEventData data = FreshData();
    data.pointerPress = node.gameObject();
    Engine::ExecuteEvents::Execute<Engine::IPointerDownHandler>(
        node.gameObject(), [&data](Engine::IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void SendPointerClick(Engine::Transform& node) {
    Engine::PointerEventData data = FreshData();
    data.pointerPress = node.gameObject();
    Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(
        node.gameObject(), [&data](Engine::IPointerClickHandler& handler) { handler.OnPointerClick(data); });
}

void ClickAfterFinish(Engine::Ref<Engine::Transform> node, const std::function<void()>& finishStep) {
    finishStep();
    // Checked after finishStep because ending the step may have destroyed the node.
    if (node) SendPointerClick(*node);
}

Release TrackPress(const Engine::Ref<Engine::Transform>& node, bool& hasDown,
                   std::vector<Engine::RaycastResult>& results) {
    // Only a press that begins over the node counts; pressing elsewhere and dragging onto it
    // leaves hasDown false, and the later release gives None.
    if (Engine::Input::GetMouseButtonDown(0) && node && IsOverNode(*node, results)) {
        hasDown = true;
        SendPointerDown(*node);
    }
    // Runs in the same frame as the press test, so a press and release within one frame still give
    // OnNode or Elsewhere.
    if (!hasDown || !Engine::Input::GetMouseButtonUp(0)) return Release::None;
    hasDown = false;
    // The press's own handlers may have removed the node.
    return node && IsOverNode(*node, results) ? Release::OnNode : Release::Elsewhere;
}

} // namespace GuidePointer
