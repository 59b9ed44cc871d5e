/*
 * Spins the object with an endless linear tween that Init starts and Reset kills.
 */
#include "minigames/drawline/DrawLineFengChe.h"

#include "engine/tween/Tweens.h"

void DrawLineFengChe::Init() {
    // Ends a turn left from an earlier Init, so repeated starts don't stack tweens on the
    // transform.
    Engine::Tweens::Kill(transform());
    Engine::Tweens::LocalRotate(transform(), {0.0f, 0.0f, -360.0f}, kTurnTime,
                                Engine::RotateMode::FastBeyond360)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1);
}

void DrawLineFengChe::Reset() {
    Engine::Tweens::Kill(transform());
}
