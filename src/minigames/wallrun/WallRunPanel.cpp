/*
 * Turns hit events into lost health. SendHit broadcasts the damage, and an open panel, registered
 * through ListenForHits, receives it in OnWallRunSubHP, which lowers hp and the bar, plays a
 * sound, shakes the panel and either blinks the runner or ends the game. Registration follows the
 * panel's life: on at open, off at close and at destruction.
 */
#include "minigames/wallrun/WallRunPanel.h"

#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "minigames/frame/MiniGameEnd.h"
#include "minigames/wallrun/WallRunObject.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "stage/input/SystemMgr.h"

#include <algorithm>
#include <string>

void WallRunPanel::SendHit() {
    Vantrel::EventSystem::S().Send(Vantrel::GEID::WallRunSubHP, {std::any(kHitDamage)});
}

void WallRunPanel::LayoutFields(Engine::PrefabFields& fields) {
    MiniGameHud::LayoutFields(fields);
    fields.Reference("hpSlider", hpSlider);
}

void WallRunPanel::OnPanelOpen(const std::vector<std::any>& args) {
    MiniGameHud::OnPanelOpen(args);
    hp = kMaxHp;
    if (hpSlider) hpSlider->SetValue(1.0f);
    // A shake left from the game before must not move this one.
    Engine::Tweens::Kill(transform());
    transform()->SetLocalPosition(Engine::Vec3::zero());
    ListenForHits(true);
}

void WallRunPanel::OnPanelClose() {
    ListenForHits(false);
    MiniGameHud::OnPanelClose();
}

void WallRunPanel::OnDestroy() {
    // Covers a panel destroyed while still open; after a normal close the flag makes this call do
    // nothing.
    ListenForHits(false);
    MiniGameHud::OnDestroy();
}

void WallRunPanel::ListenForHits(bool on) {
    // A repeated call with the same state changes nothing, so registrations and removals stay
    // paired.
    if (on == m_ListeningForHits) return;
    m_ListeningForHits = on;
    Vantrel::EventSystem& events = Vantrel::EventSystem::S();
    if (on)
        events.Register(Vantrel::GEID::WallRunSubHP, this, &WallRunPanel::OnWallRunSubHP);
    else
        events.UnRegister(Vantrel::GEID::WallRunSubHP, this, &WallRunPanel::OnWallRunSubHP);
}

WallRunObject* WallRunPanel::Runner() const {
    return gameObject()->GetComponentInChildren<WallRunObject>();
}

void WallRunPanel::OnWallRunSubHP(int, const Vantrel::EventParams& param) {
    if (param.empty()) return;
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches
    // the exact type: an int or a double is refused too.
    const auto* damage = std::any_cast<float>(&param[0]);
    if (!damage) {
        Vantrel::Log::W("WallRunPanel: a hit whose damage is no float is ignored");
        return;
    }
    // Contacts go on after the goal and after the last hit; the game ends once.
    if (!MiniGameEnd::Playing()) return;
    // The clamp makes the exact test against zero below reliable. At 25 a hit, 100 goes to 75, 50,
    // 25 and 0, so the fourth hit ends the game.
    hp = std::max(hp - *damage, 0.0f);
    if (hpSlider) hpSlider->SetValue(hp / kMaxHp);
    Vantrel::AudioMgr::S().PlaySound(std::string(AudioDefine::ClickFalse), false);
    Engine::ShakeSettings shake;
    shake.strength = kShakeStrength;
    shake.vibrato = 10;
    shake.randomness = 90.0f;
    shake.snapping = false;
    shake.fadeOut = true;
    // The shake outlasts this call, so its completion holds a Ref and checks it: the panel may be
    // destroyed within that second.
    Engine::Tweens::ShakePosition(transform(), kShakeTime, shake)
        .OnComplete([self = Engine::Ref<WallRunPanel>(this)] {
            if (self) self->transform()->SetLocalPosition(Engine::Vec3::zero());
        });
    if (hp != 0.0f) {
        if (WallRunObject* runner = Runner())
            runner->PlaySubHP();
        else
            Vantrel::Log::E("WallRunPanel: no runner in the panel to blink");
        return;
    }
    SystemMgr::S().SetPause(true);
    MiniGameEnd::Over();
}

void WallRunPanel::OnClickRestart() {
    CloseSelfPanel();
}
