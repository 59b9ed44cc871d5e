#pragma once
// UI raycasts: every graphic under a screen point, topmost first. A graphic is hit when it is active and
// enabled, is a raycast target, contains the point in its rectangle, and every raycast filter (masks, cut-out
// filters, custom filters) on its object and its parents accepts the point, with no canvas group above it
// that stops raycasts.
#include "engine/Math.h"
#include "engine/ui/EventInterfaces.h"

#include <vector>

namespace Engine {

class Canvas;
class Graphic;

namespace UiRaycaster {

std::vector<RaycastResult> RaycastAll(Vec2 screen);
// Only the graphics whose nearest canvas is `canvas`.
std::vector<RaycastResult> Raycast(const Canvas* canvas, Vec2 screen);
bool Hits(const Graphic& graphic, Vec2 screen);

} // namespace UiRaycaster
} // namespace Engine
