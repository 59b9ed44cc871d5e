/*
 * Runs Work for each trigger entry whose collider WallRunObject::Of accepts; other colliders do
 * nothing.
 */
#include "minigames/wallrun/WallRunSwitch.h"

#include "minigames/wallrun/WallRunObject.h"

void WallRunSwitch::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (WallRunObject::Of(other)) Work();
}
