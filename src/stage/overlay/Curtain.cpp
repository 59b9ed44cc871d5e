/*
 * Slides two halves between x = 0 (closed) and x = -800 and 800 (open) in answer to GamePause.
 * Opening and closing the panel both put the halves in the open place at once, and the event is
 * heard only between the two, with OnDestroy as the last chance to leave the bus.
 */
#include "stage/overlay/Curtain.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

void SetX(Engine::Transform* transform, float x) {
    if (!transform) return;
    Engine::Vec3 p = transform->localPosition();
    p.x = x;
    transform->SetLocalPosition(p);
}

void SlideX(Engine::Transform* transform, float x) {
    if (!transform) return;
    Engine::Tweens::LocalMoveX(transform, x, Curtain::kMoveTime)
        .SetEase(Engine::Ease::Linear)
        .SetIgnoreTimeScale(true);
}

} // namespace

void Curtain::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("leftTrans", leftTrans);
    fields.Reference("rightTrans", rightTrans);
}

void Curtain::PlaceOpen() {
    // A slide still running would go on writing x after the halves are placed, so it is killed
    // first.
    for (Engine::Transform* half : {leftTrans, rightTrans})
        if (half) Engine::Tweens::Kill(half);
    SetX(leftTrans, -kOpenX);
    SetX(rightTrans, kOpenX);
}

void Curtain::Listen(bool on) {
    // Keeps Register and UnRegister paired: destroying a panel that is already closed does not
    // unregister twice.
    if (on == m_Listening) return;
    m_Listening = on;
    if (on)
        Vantrel::EventSystem::S().Register(Vantrel::GEID::GamePause, this, &Curtain::OnGamePause);
    else
        Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::GamePause, this, &Curtain::OnGamePause);
}

void Curtain::OnPanelOpen(const std::vector<std::any>&) {
    PlaceOpen();
    Listen(true);
}

void Curtain::OnPanelClose() {
    PlaceOpen();
    Listen(false);
}

void Curtain::OnDestroy() {
    Listen(false);
    AbstractPanel::OnDestroy();
}

void Curtain::OnGamePause(int, const Vantrel::EventParams& param) {
    if (param.empty()) return;
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such an event is ignored.
    const bool* paused = std::any_cast<bool>(&param[0]);
    if (!paused) return;
    SlideX(leftTrans, *paused ? 0.0f : -kOpenX);
    SlideX(rightTrans, *paused ? 0.0f : kOpenX);
}
