/*
 * Throws the cat upon entry by changing its speed to kThrow, then setting its rise to kRiseTime.
 */
#include "minigames/drawline/DrawLineTrampoline.h"

#include "minigames/drawline/JumpObject.h"

void DrawLineTrampoline::OnTriggerEnter2D(Engine::Collider2D& other) {
    JumpObject* cat = JumpObject::Of(other);
    if (!cat) return;
    cat->ChangeCurrentSpeed(kThrow);
    cat->SetRise(kRiseTime);
}
