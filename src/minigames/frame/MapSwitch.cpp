/*
 * Switches between a waiting state, set by Init, and a used one, set by Work; both still change
 * the picture when no barrier is bound.
 */
#include "minigames/frame/MapSwitch.h"

#include "engine/Transform.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/tween/Tweens.h"

void MapSwitch::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("barrier", barrier);
    fields.Field("barrierInitPos", barrierInitPos);
}

void MapSwitch::Init() {
    ShowPicture(true);
    if (!barrier) return;
    // A slide still running would carry the barrier off again after it is put back.
    Engine::Tweens::Kill(barrier.get());
    barrier->SetLocalPosition({barrierInitPos.x, barrierInitPos.y, 0.0f});
}

void MapSwitch::Work() {
    if (barrier)
        Engine::Tweens::LocalMoveX(barrier.get(), kSlideTo, kSlideTime).SetEase(Engine::Ease::Linear);
    ShowPicture(false);
}
