/*
 * Converts points with one uniform scale around the camera's position, which lands on the middle
 * of the screen. ScreenToWorldPoint and WorldToScreenPoint undo each other through the same
 * UnitsPerPixel and ViewCentre, and the viewport conversions wrap them with the screen size. Only
 * the camera's x and y enter the result, not its rotation or scale.
 */
#include "engine/ui/Camera.h"

#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace Engine {

namespace {

// Without an App instance the canvas reference size stands in, so conversions still give usable
// numbers.
Vec2 ScreenSize() {
    const App* app = App::Instance();
    return app ? Vec2(static_cast<float>(app->screenWidth()), static_cast<float>(app->screenHeight()))
               : Vec2(Canvas::kReferenceWidth, Canvas::kReferenceHeight);
}

} // namespace

float Camera::aspect() const {
    const Vec2 size = ScreenSize();
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

float Camera::UnitsPerPixel() const {
    const Vec2 size = ScreenSize();
    // A half height of 5 on a screen 1000 pixels high gives 2 * 5 / 1000 = 0.01 units per pixel.
    // With a half height of 0, a canvas scale factor of 2 gives 0.5.
    if (m_OrthographicSize > 0.0f && size.y > 0.0f) return 2.0f * m_OrthographicSize / size.y;
    const float scale = Canvas::scaleFactor();
    return scale > 0.0f ? 1.0f / scale : 1.0f;
}

Vec2 Camera::ViewCentre() const {
    const Transform* t = transform();
    return t ? t->position().xy() : Vec2::zero();
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Vec2 half = ScreenSize() * 0.5f;
    // On a 1000 by 1000 screen at 0.01 units per pixel, with the camera at the origin, pixel (750,
    // 500) is 250 right of the middle and becomes (2.5, 0).
    const Vec2 world = ViewCentre() + (screen.xy() - half) * UnitsPerPixel();
    return {world.x, world.y, screen.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec2 half = ScreenSize() * 0.5f;
    const float units = UnitsPerPixel();
    const Vec2 screen = half + (world.xy() - ViewCentre()) / (units > 0.0f ? units : 1.0f);
    return {screen.x, screen.y, world.z};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec2 size = ScreenSize();
    const Vec3 screen = WorldToScreenPoint(world);
    return {size.x > 0.0f ? screen.x / size.x : 0.0f, size.y > 0.0f ? screen.y / size.y : 0.0f, screen.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const Vec2 size = ScreenSize();
    return ScreenToWorldPoint({viewport.x * size.x, viewport.y * size.y, viewport.z});
}

// Searches again on each call and keeps no result; with several matches, the order of
// FindObjectsOfType decides.
Camera* Camera::main() {
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->enabled() && camera->gameObject()->tag() == "MainCamera") return camera;
    return nullptr;
}

} // namespace Engine
