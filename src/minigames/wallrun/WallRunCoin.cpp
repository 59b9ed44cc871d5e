/*
 * Pays for each entry of the runner's collider and ignores other colliders.
 */
#include "minigames/wallrun/WallRunCoin.h"

#include "minigames/wallrun/WallRunObject.h"

void WallRunCoin::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (WallRunObject::Of(other)) Pay();
}
