/*
 * Runs the inherited Work when the cat enters, and kills the barrier's tween on a reset.
 */
#include "minigames/drawline/DrawLineSwitch.h"

#include "engine/tween/Tweens.h"
#include "minigames/drawline/JumpObject.h"

void DrawLineSwitch::Reset() {
    if (barrier) Engine::Tweens::Kill(barrier.get());
}

void DrawLineSwitch::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (JumpObject::Of(other)) Work();
}
