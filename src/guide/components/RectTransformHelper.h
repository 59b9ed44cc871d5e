// RectTransformHelper: a rectangle's extent in viewport units of the UI camera (0 to 1 across the screen
// from the bottom-left), through one shared scratch array of corners.
#pragma once

#include "engine/Math.h"

#include <array>
#include <utility>

namespace Engine {
class RectTransform;
}

class RectTransformHelper {
public:
    // (bottom-left x and y, top-right x and y) of the target's world corners.
    static std::pair<Engine::Vec2, Engine::Vec2>
    GetRectTransformViewPort(const Engine::RectTransform& target);

private:
    static inline std::array<Engine::Vec3, 4> s_Corners;
};
