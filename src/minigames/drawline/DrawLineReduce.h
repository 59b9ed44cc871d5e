#pragma once
// DrawLineReduce: a pickup that makes the cat one size smaller, once: it deactivates itself, and a later game
// does not collect it again.
#include "minigames/drawline/DrawLineElement.h"

class DrawLineReduce : public DrawLineElement {
public:
    void Init() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};
