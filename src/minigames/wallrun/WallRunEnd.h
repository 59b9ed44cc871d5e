#pragma once
// WallRunEnd: the goal. The wall-run cat that reaches it wins: the map stops following it, and the game ends
// kWinDelay seconds of real time later while the cat climbs on out of view. It acts once per game, and a new
// game or a reset cancels a pending end.
#include "minigames/frame/MapElement.h"

class WallRunEnd : public MapElement {
public:
    // Seconds of real time from the goal to the end of the game.
    static constexpr float kWinDelay = 1.5f;

    void Init() override;
    void Reset() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    // Timer id of the pending end of the game, -1 for none.
    int m_OverIndex = -1;
};
