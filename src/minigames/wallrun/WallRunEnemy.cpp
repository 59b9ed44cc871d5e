/*
 * Lets a foe drop at the first touch and hurt at later ones, with running telling the two apart.
 */
#include "minigames/wallrun/WallRunEnemy.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "minigames/wallrun/WallRunObject.h"
#include "minigames/wallrun/WallRunPanel.h"

void WallRunEnemy::Init() {
    running = false;
    // Reset has to come before a new Init, or the fallen place would be recorded as the start.
    initPos = transform()->localPosition();
}

void WallRunEnemy::Reset() {
    // The drop is ended first so that it cannot move the foe after the position is restored.
    Engine::Tweens::Kill(transform(), true);
    transform()->SetLocalPosition(initPos);
}

void WallRunEnemy::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!WallRunObject::Of(other)) return;
    if (running) {
        WallRunPanel::SendHit();
        return;
    }
    Engine::Tweens::LocalMoveY(transform(), initPos.y - kFallDistance, kFallTime)
        .SetEase(Engine::Ease::Linear);
    running = true;
}
