#pragma once
// WallRunBarrier: an obstacle on the climb. It costs the cat that enters it 25 health points, unless the cat
// is invincible: then it breaks (its picture goes off) and costs nothing. A broken barrier still hurts a cat
// no longer invincible.
#include "minigames/frame/MapElement.h"

class WallRunBarrier : public MapElement {
public:
    // Its picture on.
    void Init() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};
