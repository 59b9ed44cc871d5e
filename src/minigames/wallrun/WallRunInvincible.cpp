/*
 * Hands its time to the runner that enters; the runner keeps the timer, so several pickups share
 * one countdown, restarted by the latest.
 */
#include "minigames/wallrun/WallRunInvincible.h"

#include "engine/prefab/PrefabFields.h"
#include "minigames/wallrun/WallRunObject.h"

void WallRunInvincible::LayoutFields(Engine::PrefabFields& fields) {
    fields.Field("time", time);
}

void WallRunInvincible::Init() {
    ShowPicture(true);
}

void WallRunInvincible::OnTriggerEnter2D(Engine::Collider2D& other) {
    WallRunObject* runner = WallRunObject::Of(other);
    if (!runner) return;
    runner->SetInvincible(time);
    ShowPicture(false);
}
