#pragma once
// MapCoin: the base of the mini-game coins: each pickup pays the player one coin and sends the coin off to
// the heads-up panel's coin count; a new game puts a collected coin back where it was.
#include "engine/Math.h"
#include "minigames/frame/MapElement.h"

class MapCoin : public MapElement {
public:
    // Finishes a flight still under way; then a collected coin (picture off) is shown again at initPos, and
    // an uncollected one records its place there.
    void Init() override;

    // The coin's local position before it was collected.
    Engine::Vec3 initPos;

protected:
    // One coin to the player, then GEID.AddCoinWithTween with the coin's object.
    void Pay();
};
