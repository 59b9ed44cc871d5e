#pragma once
// DrawLineFengChe: a windmill that only turns, once every 3 seconds, from the start of each game.
#include "minigames/frame/MapElement.h"

class DrawLineFengChe : public MapElement {
public:
    static constexpr float kTurnTime = 3.0f;

    void Init() override;
    // Stops turning.
    void Reset() override;
};
