#pragma once
// DrawLineWall: a solid side wall that sends the cat back at half its horizontal speed: as the contact
// begins, and while it lasts or ends only when the cat still moves towards the wall's side.
#include "minigames/frame/MapElement.h"

namespace Engine {
class PrefabFields;
}

class DrawLineWall : public MapElement {
public:
    void LayoutFields(Engine::PrefabFields& fields);
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;

    // A wall on the left side (the cat hits it moving left).
    bool bLeft = false;

private:
    void TurnIfTowards(const Engine::Collision2D& collision);
};
