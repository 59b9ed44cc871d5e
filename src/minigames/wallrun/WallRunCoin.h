#pragma once
// WallRunCoin: a coin the wall-run cat picks up (one coin to the player and the coin's flight to the coin
// count) at every entry; a new game puts a collected coin back where it was.
#include "minigames/frame/MapCoin.h"

class WallRunCoin : public MapCoin {
public:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};
