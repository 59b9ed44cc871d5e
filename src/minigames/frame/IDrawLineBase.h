#pragma once
// IDrawLineBase: a map element of a mini-game, and each game's character. Init brings it to its starting
// look and state at every game on the map; Reset undoes what must not outlive the game.
class IDrawLineBase {
public:
    virtual ~IDrawLineBase() = default;
    virtual void Init() = 0;
    virtual void Reset() = 0;
};
