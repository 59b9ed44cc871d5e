#pragma once
// DrawLineUp: the goal. The cat that enters it is lifted by `distance` and wins; the goal acts once per game
// (its box collider goes off).
#include "minigames/frame/MapElement.h"

namespace Engine {
class PrefabFields;
}

class DrawLineUp : public MapElement {
public:
    void LayoutFields(Engine::PrefabFields& fields);
    void Init() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    // How far the goal lifts the cat, canvas units.
    float distance = 0.0f;
};
