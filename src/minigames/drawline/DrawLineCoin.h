#pragma once
// DrawLineCoin: a coin the cat picks up (one coin to the player, the coin's flight to the coin count, a
// laugh) at every entry; a new game puts a collected coin back where it was.
#include "engine/Math.h"
#include "minigames/drawline/DrawLineElement.h"

class DrawLineCoin : public DrawLineElement {
public:
    // Finishes a flight still under way; then a collected coin (picture off) is shown again at initPos, and
    // an uncollected one records its place there.
    void Init() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    // The coin's local position before it was collected.
    Engine::Vec3 initPos;
};
