/*
 * Decides at the moment of entry whether the runner is hurt or the barrier's picture goes off. No
 * broken state is kept, so each entry is judged afresh.
 */
#include "minigames/wallrun/WallRunBarrier.h"

#include "minigames/wallrun/WallRunObject.h"
#include "minigames/wallrun/WallRunPanel.h"

void WallRunBarrier::Init() {
    ShowPicture(true);
}

void WallRunBarrier::OnTriggerEnter2D(Engine::Collider2D& other) {
    const WallRunObject* runner = WallRunObject::Of(other);
    if (!runner) return;
    if (!runner->Invincible()) {
        WallRunPanel::SendHit();
        return;
    }
    ShowPicture(false);
}
