/*
 * Turns the cat around on contact: the first touch reverses it whatever its direction, while later
 * touches go through a direction test.
 */
#include "minigames/drawline/DrawLineWall.h"

#include "engine/prefab/PrefabFields.h"
#include "minigames/drawline/JumpObject.h"

void DrawLineWall::LayoutFields(Engine::PrefabFields& fields) {
    fields.Field("bLeft", bLeft);
}

void DrawLineWall::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (JumpObject* cat = JumpObject::Of(*collision.collider)) cat->ChangeXDir();
}

void DrawLineWall::OnCollisionStay2D(const Engine::Collision2D& collision) {
    TurnIfTowards(collision);
}

void DrawLineWall::OnCollisionExit2D(const Engine::Collision2D& collision) {
    TurnIfTowards(collision);
}

void DrawLineWall::TurnIfTowards(const Engine::Collision2D& collision) {
    JumpObject* cat = JumpObject::Of(*collision.collider);
    if (!cat) return;
    const float x = cat->CurrentSpeed().x;
    // At a left wall a speed of -200 becomes 100, which fails this test, so a lasting contact does
    // not halve it again.
    if (bLeft ? x < 0.0f : x > 0.0f) cat->ChangeXDir();
}
