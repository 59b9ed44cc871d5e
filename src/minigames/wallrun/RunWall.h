#pragma once
// RunWall: a solid wall the wall-run cat climbs; the cat lands on it as their contact begins.
#include "minigames/frame/MapElement.h"

namespace Engine {
class PrefabFields;
}

class RunWall : public MapElement {
public:
    void LayoutFields(Engine::PrefabFields& fields);
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    // A wall on the left side.
    bool bLeft = false;
};
