// GuideCamera: the UI camera of the scene's UI root, which the overlays convert positions with, and the
// conversions that fall back to the canvas's own mapping when the scene has no UI root.
#pragma once

#include "engine/Math.h"

namespace Engine {
class Camera;
}

namespace GuideCamera {

// Null when the scene has no UI root.
Engine::Camera* UICamera();
// Screen pixels, origin bottom-left.
Engine::Vec2 WorldToScreen(const Engine::Vec3& world);
// 0 to 1 across the screen from the bottom-left.
Engine::Vec2 WorldToViewport(const Engine::Vec3& world);
// The screen's width over its height.
float Aspect();

} // namespace GuideCamera
