/*
 * Reacts to the cat alone: the inherited Pay handles the coin, then the cat laughs.
 */
#include "minigames/drawline/DrawLineCoin.h"

#include "minigames/drawline/JumpObject.h"

void DrawLineCoin::OnTriggerEnter2D(Engine::Collider2D& other) {
    JumpObject* cat = JumpObject::Of(other);
    if (!cat) return;
    Pay();
    cat->SetLaugh();
}
