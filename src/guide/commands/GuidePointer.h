// GuidePointer: the press test and the synthetic pointer events of the guide's press commands. Only the
// node's own canvas is asked, so an overlay drawn over the node does not hide it from the test.
#pragma once

#include "engine/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>
#include <vector>

namespace Engine {
class Transform;
}

namespace GuidePointer {

// Whether the primary pointer is over the node: any graphic the node's nearest canvas reports under the
// pointer that is the node or lies below it. `results` is the caller's reusable list, left empty.
bool IsOverNode(const Engine::Transform& node, std::vector<Engine::RaycastResult>& results);
// A pointer-down or a pointer-click with fresh event data at the pointer, to the node's own handlers alone.
void SendPointerDown(Engine::Transform& node);
void SendPointerClick(Engine::Transform& node);
// Runs `finishStep`, then sends the node a pointer-click when it is still there. The step ends first, so
// what the click sets going at once (a stage start and its events) is heard by the step that follows.
void ClickAfterFinish(Engine::Ref<Engine::Transform> node, const std::function<void()>& finishStep);

// What this frame's release of a press tracked by TrackPress did.
enum class Release { None, OnNode, Elsewhere };
// One frame of a press on the node: a press over the node this frame sets `hasDown` and sends the node a
// pointer-down; a release while `hasDown` clears it and says whether it came over the node.
Release TrackPress(const Engine::Ref<Engine::Transform>& node, bool& hasDown,
                   std::vector<Engine::RaycastResult>& results);

} // namespace GuidePointer
