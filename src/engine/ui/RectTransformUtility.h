#pragma once
// Conversions between screen points (pixels, origin bottom-left) and rectangles of the canvas. A null camera
// means the canvas's own mapping.
#include "engine/Math.h"

namespace Engine {

class Camera;
class RectTransform;

namespace RectTransformUtility {

Vec3 ScreenToWorld(Vec2 screen, const Camera* camera);
Vec2 WorldToScreenPoint(const Camera* camera, const Vec3& world);
// The screen point in the rectangle's local space (relative to its pivot); false for a null rectangle.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screen, const Camera* camera,
                                        Vec2& local);
// The screen point as a world point on the rectangle's plane; false for a null rectangle.
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screen, const Camera* camera,
                                        Vec3& world);
// Whether the screen point falls inside the rectangle (left and bottom edges in, right and top edges out).
bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screen, const Camera* camera);

} // namespace RectTransformUtility
} // namespace Engine
