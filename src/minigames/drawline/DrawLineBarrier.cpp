/*
 * Turns the cat around through three contact callbacks that share the bounced flag, so the later
 * ones act only when no earlier one has.
 */
#include "minigames/drawline/DrawLineBarrier.h"

#include "minigames/drawline/JumpObject.h"

void DrawLineBarrier::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    JumpObject* cat = JumpObject::Of(*collision.collider);
    if (!cat) return;
    cat->ChangeYDir();
    bounced = true;
}

void DrawLineBarrier::OnCollisionStay2D(const Engine::Collision2D& collision) {
    JumpObject* cat = JumpObject::Of(*collision.collider);
    if (!cat || bounced) return;
    cat->ChangeYDir();
    bounced = true;
}

void DrawLineBarrier::OnCollisionExit2D(const Engine::Collision2D& collision) {
    JumpObject* cat = JumpObject::Of(*collision.collider);
    if (!cat) return;
    if (!bounced) cat->ChangeYDir();
    // Cleared so that Stay and Exit can step in again at the next contact; Enter turns the cat
    // whatever the flag says.
    bounced = false;
}
