#pragma once
// DrawLineGrow: a pickup that makes the cat one size bigger at every entry; its picture goes off.
#include "minigames/drawline/DrawLineElement.h"

class DrawLineGrow : public DrawLineElement {
public:
    void Init() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};
