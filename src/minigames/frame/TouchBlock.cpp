/*
 * Tests a screen point against the UI. Every element hit counts, not just the topmost, but the
 * mask must sit on the hit object itself.
 */
#include "minigames/frame/TouchBlock.h"

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "stage/input/TriggerCheckMask.h"

namespace TouchBlock {

bool Blocked(Engine::Vec2 screen) {
    for (const Engine::RaycastResult& hit : Engine::EventSystem::current().RaycastAll(screen))
        if (hit.gameObject && hit.gameObject->GetComponent<TriggerCheckMask>()) return true;
    return false;
}

} // namespace TouchBlock
