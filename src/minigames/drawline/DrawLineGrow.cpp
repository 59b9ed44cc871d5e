/*
 * Makes the cat one size bigger and hides the picture, which Init shows again. The object itself
 * stays active, so a later entry still counts.
 */
#include "minigames/drawline/DrawLineGrow.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "minigames/drawline/JumpObject.h"

void DrawLineGrow::Init() {
    if (auto* picture = GetComponent<Engine::Image>()) picture->SetEnabled(true);
}

void DrawLineGrow::OnTriggerEnter2D(Engine::Collider2D& other) {
    JumpObject* cat = JumpObject::Of(other);
    if (!cat) return;
    cat->Grow(1);
    if (auto* picture = GetComponent<Engine::Image>()) picture->SetEnabled(false);
}
