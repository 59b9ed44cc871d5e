#pragma once
// DrawLineBarrier: a solid bar that turns the cat's vertical speed around, once per contact: at its
// beginning, else while it lasts, else as it ends.
#include "minigames/frame/MapElement.h"

class DrawLineBarrier : public MapElement {
public:
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;

    // The current contact has turned the cat around.
    bool bounced = false;
};
