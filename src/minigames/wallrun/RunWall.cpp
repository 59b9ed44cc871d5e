/*
 * Tells the runner that touches this wall to land, passing the wall's side so that the picture
 * faces correctly; other colliders are ignored.
 */
#include "minigames/wallrun/RunWall.h"

#include "engine/prefab/PrefabFields.h"
#include "minigames/wallrun/WallRunObject.h"

void RunWall::LayoutFields(Engine::PrefabFields& fields) {
    fields.Field("bLeft", bLeft);
}

void RunWall::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (WallRunObject* runner = WallRunObject::Of(*collision.collider)) runner->EndJump(bLeft);
}
