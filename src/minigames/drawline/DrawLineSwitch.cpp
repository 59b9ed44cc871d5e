#include "minigames/drawline/DrawLineSwitch.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/tween/Tweens.h"
#include "minigames/drawline/JumpObject.h"

void DrawLineSwitch::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("barrier", barrier);
    fields.Field("barrierInitPos", barrierInitPos);
}

void DrawLineSwitch::Init() {
    if (auto* picture = GetComponent<Engine::Image>()) picture->SetEnabled(true);
    if (!barrier) return;
    Engine::Tweens::Kill(barrier.get());
    barrier->SetLocalPosition({barrierInitPos.x, barrierInitPos.y, 0.0f});
}

void DrawLineSwitch::Reset() {
    if (barrier) Engine::Tweens::Kill(barrier.get());
}

void DrawLineSwitch::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (JumpObject::Of(other)) Work();
}

void DrawLineSwitch::Work() {
    if (barrier)
        Engine::Tweens::LocalMoveX(barrier.get(), kSlideTo, kSlideTime).SetEase(Engine::Ease::Linear);
    if (auto* picture = GetComponent<Engine::Image>()) picture->SetEnabled(false);
}
