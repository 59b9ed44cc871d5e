#pragma once
// DrawLineCoin: a coin the cat picks up (one coin to the player, the coin's flight to the coin count, a
// laugh) at every entry; a new game puts a collected coin back where it was.
#include "minigames/frame/MapCoin.h"

class DrawLineCoin : public MapCoin {
public:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};
