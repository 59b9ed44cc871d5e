/*
 * Maps points between the screen, the world and a rectangle's local space, through the given
 * camera or the canvas when there is none. The rectangle functions build on ScreenToWorld and then
 * apply the rectangle's inverse transform; the containment test is the local conversion followed
 * by a check against rect().
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/ui/Camera.h"

#include <cmath>

namespace Engine::RectTransformUtility {

Vec3 ScreenToWorld(Vec2 screen, const Camera* camera) {
    if (camera) return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return Vec3(Canvas::ScreenToWorld(screen));
}

Vec2 WorldToScreenPoint(const Camera* camera, const Vec3& world) {
    if (camera) return camera->WorldToScreenPoint(world).xy();
    return Canvas::WorldToScreen(world);
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screen, const Camera* camera,
                                        Vec2& local) {
    if (!rect) return false;
    // A rectangle collapsed on screen (scale 0 on an axis) has no inside; its inverse would map every point to
    // its pivot.
    const Affine toWorld = rect->localToWorldMatrix();
    const Vec3 ax = toWorld.Vector({1.0f, 0.0f, 0.0f});
    const Vec3 ay = toWorld.Vector({0.0f, 1.0f, 0.0f});
    // The cross product of the two world axes is the area a unit square covers in x and y; near 0
    // means collapsed.
    if (std::fabs(ax.x * ay.y - ax.y * ay.x) < 1e-12f) return false;
    local = rect->InverseTransformPoint(ScreenToWorld(screen, camera)).xy();
    return true;
}

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screen, const Camera* camera,
                                        Vec3& world) {
    if (!rect) return false;
    const Vec3 onScreen = ScreenToWorld(screen, camera);
    const Vec3 local = rect->InverseTransformPoint(onScreen);
    // Dropping the local z puts the point on the rectangle's plane.
    world = rect->TransformPoint({local.x, local.y, 0.0f});
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screen, const Camera* camera) {
    Vec2 local;
    // The order matters: local is set only when the conversion succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect->rect().Contains(local);
}

} // namespace Engine::RectTransformUtility
