#pragma once
// Camera: an orthographic view of the canvas world for converting between screen pixels (origin bottom-left),
// viewport coordinates (0..1) and world units. With orthographicSize 0 it follows the canvas: its view is the
// whole canvas around the camera's position, so a camera at the origin maps exactly as the canvas does.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace Engine {

class Camera : public Behaviour {
public:
    // Half the view's height in world units; 0 follows the canvas.
    float orthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size < 0.0f ? 0.0f : size; }

    // Width over height of the screen.
    float aspect() const;
    // z of the screen point is kept as the world point's z.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;

    // The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* main();

private:
    // World units per screen pixel.
    float UnitsPerPixel() const;
    Vec2 ViewCentre() const;

    float m_OrthographicSize = 0.0f;
};

} // namespace Engine
