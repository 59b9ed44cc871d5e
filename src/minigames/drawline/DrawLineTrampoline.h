#pragma once
// DrawLineTrampoline: throws the cat straight up at every entry, holding its rise picture for a while.
#include "engine/Math.h"
#include "minigames/frame/MapElement.h"

class DrawLineTrampoline : public MapElement {
public:
    static constexpr Engine::Vec2 kThrow{0.0f, 2300.0f};
    // Seconds of real time the rise picture is held.
    static constexpr float kRiseTime = 1.5f;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};
