#pragma once
// DrawLineSwitch: a switch that slides its barrier off to the right at every entry of the cat; its picture
// goes off. A new game, or a reset, stops the slide, and a new game puts the barrier back.
#include "minigames/frame/MapSwitch.h"

class DrawLineSwitch : public MapSwitch {
public:
    void Reset() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};
