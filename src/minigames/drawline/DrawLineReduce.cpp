/*
 * Makes the cat one size smaller, then deactivates its whole object rather than just the picture,
 * so it gets no further entries while inactive.
 */
#include "minigames/drawline/DrawLineReduce.h"

#include "engine/GameObject.h"
#include "minigames/drawline/JumpObject.h"

void DrawLineReduce::Init() {
    gameObject()->SetActive(true);
}

void DrawLineReduce::OnTriggerEnter2D(Engine::Collider2D& other) {
    JumpObject* cat = JumpObject::Of(other);
    if (!cat) return;
    cat->Grow(-1);
    gameObject()->SetActive(false);
}
