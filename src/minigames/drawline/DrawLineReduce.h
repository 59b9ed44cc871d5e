#pragma once
// DrawLineReduce: a pickup that makes the cat one size smaller, once: it deactivates itself, and a later game
// does not collect it again.
#include "minigames/frame/MapElement.h"

class DrawLineReduce : public MapElement {
public:
    void Init() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};
