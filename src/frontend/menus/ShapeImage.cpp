/*
 * Moves the image's corners as a pure function of game time, so nothing is stored between frames.
 */
#include "frontend/menus/ShapeImage.h"

#include "engine/Time.h"
#include "engine/prefab/PrefabTypeRegistry.h"

#include <cmath>
#include <numbers>

void ShapeImage::LayoutFields(Engine::PrefabFields& fields) {
    Engine::ImageFields(*this, fields);
}

Engine::Vec2 ShapeImage::CornerOffset(int corner) const {
    // At time 0 an even corner is offset by (0, 20) and an odd one by about (0, -20).
    const double phase = corner % 2 == 1 ? std::numbers::pi : 0.0;
    const double angle = phase + Engine::Time::time() * speed;
    return {amplitude * static_cast<float>(std::sin(angle)), amplitude * static_cast<float>(std::cos(angle))};
}
