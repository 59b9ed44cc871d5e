#pragma once
// DrawLineGrow: a pickup that makes the cat one size bigger at every entry; its picture goes off.
#include "minigames/frame/MapElement.h"

class DrawLineGrow : public MapElement {
public:
    void Init() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};
