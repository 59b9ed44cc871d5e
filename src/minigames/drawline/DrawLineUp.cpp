/*
 * Hands the cat that enters the trigger to JumpObject::EnterUp, then switches its own box collider
 * off, so nothing more enters until Init switches it on for the next game.
 */
#include "minigames/drawline/DrawLineUp.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefab/PrefabFields.h"
#include "minigames/drawline/JumpObject.h"

void DrawLineUp::LayoutFields(Engine::PrefabFields& fields) {
    fields.Field("distance", distance);
}

void DrawLineUp::Init() {
    if (auto* box = GetComponent<Engine::BoxCollider2D>()) box->SetEnabled(true);
}

void DrawLineUp::OnTriggerEnter2D(Engine::Collider2D& other) {
    JumpObject* cat = JumpObject::Of(other);
    if (!cat) return;
    cat->EnterUp(distance);
    if (auto* box = GetComponent<Engine::BoxCollider2D>()) box->SetEnabled(false);
}
