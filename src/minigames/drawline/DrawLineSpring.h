#pragma once
// DrawLineSpring: a pad the cat bounces off at every entry, with the pad's normal.
#include "engine/Math.h"
#include "minigames/frame/MapElement.h"

namespace Engine {
class PrefabFields;
}

class DrawLineSpring : public MapElement {
public:
    static constexpr float kThickness = 25.0f;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    // Lays the spring between two screen points like a line, kThickness thick, its normal turned up: from the
    // unit direction (dx, dy) of first minus second, (dx, -dy) when dy < 0, else (-dx, dy).
    void BuildLine(const Engine::Vec3& clickUpPos, const Engine::Vec3& clickDownPos);

    // The bounce normal.
    Engine::Vec3 vec{0.0f, 1.0f, 0.0f};
};
