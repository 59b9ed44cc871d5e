#pragma once
// WallRunEnemy: a foe that drops away when the wall-run cat first touches it, for free, and costs 25 health
// points at every later touch, invincible or not. A reset puts it back where the game found it.
#include "engine/Math.h"
#include "minigames/frame/MapElement.h"

class WallRunEnemy : public MapElement {
public:
    // How far (canvas units) and in how many seconds it drops.
    static constexpr float kFallDistance = 2000.0f;
    static constexpr float kFallTime = 2.0f;

    // Waiting, its place recorded.
    void Init() override;
    // A drop under way is finished; back at its recorded place.
    void Reset() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    // It has been touched and drops.
    bool running = false;
    // Its local position at Init.
    Engine::Vec3 initPos;
};
