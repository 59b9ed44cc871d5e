#pragma once
// WallRunSwitch: a switch that slides its barrier off to the right at every entry of the wall-run cat; its
// picture goes off. A new game stops the slide and puts the barrier back.
#include "minigames/frame/MapSwitch.h"

class WallRunSwitch : public MapSwitch {
public:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};
