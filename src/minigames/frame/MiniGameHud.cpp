/*
 * Drives the part of the mini-game panels that is common to them. Opening starts the music, shows
 * the coins and registers for events; closing or destroying unregisters. A coin event starts a
 * flight whose end refreshes the count from PlayerData, so the number changes as the coin arrives.
 */
#include "minigames/frame/MiniGameHud.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/flow/SubGamingData.h"
#include "stage/runtime/GameMgr.h"

#include <string>

void MiniGameHud::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("coinTxt", coinTxt);
    fields.Reference("settingBtn", settingBtn);
}

void MiniGameHud::OnPanelInit() {
    if (settingBtn) settingBtn->onClick().AddListener([this] { OnClickSetting(); });
}

void MiniGameHud::OnPanelOpen(const std::vector<std::any>&) {
    const SubMissionTable::RowPtr row = GameMgr::S().subGamingData->tdSubMission;
    // The test for a non-empty name also proves that BGM holds a value, which makes the
    // dereference valid.
    if (row && !row->BGM.value_or("").empty()) Vantrel::AudioMgr::S().PlayBg("BGM_" + *row->BGM, true);
    ShowCoins();
    Listen(true);
}

void MiniGameHud::OnPanelClose() {
    Listen(false);
}

void MiniGameHud::OnDestroy() {
    Listen(false);
    AbstractPanel::OnDestroy();
}

void MiniGameHud::Listen(bool on) {
    // Makes repeated calls harmless: a panel closed and then destroyed unregisters once, and one
    // opened twice registers once.
    if (on == m_Listening) return;
    m_Listening = on;
    Vantrel::EventSystem& events = Vantrel::EventSystem::S();
    if (on) {
        events.Register(Vantrel::GEID::AddCoinWithTween, this, &MiniGameHud::OnAddCoinWithTween);
        events.Register(Vantrel::GEID::GameOver, this, &MiniGameHud::OnGameOver);
    } else {
        events.UnRegister(Vantrel::GEID::AddCoinWithTween, this, &MiniGameHud::OnAddCoinWithTween);
        events.UnRegister(Vantrel::GEID::GameOver, this, &MiniGameHud::OnGameOver);
    }
}

void MiniGameHud::OnClickSetting() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::SettingPanel);
}

void MiniGameHud::ShowCoins() {
    if (coinTxt && PlayerData::S) coinTxt->SetText(std::to_string(PlayerData::S->GoldCoin));
}

void MiniGameHud::OnAddCoinWithTween(int, const Vantrel::EventParams& param) {
    if (param.empty()) return;
    // The pointer form of any_cast gives null instead of throwing when the argument holds another
    // type.
    const auto* held = std::any_cast<Engine::GameObject*>(&param[0]);
    Engine::GameObject* coin = held ? *held : nullptr;
    if (!coin) return;
    Vantrel::AudioMgr::S().PlaySound(std::string(AudioDefine::FindedItem), false);
    Engine::Transform* flying = coin->transform();
    // Last among its siblings, the coin is drawn over them during the flight.
    flying->SetAsLastSibling();
    // 1080 degrees are three full turns; without FastBeyond360 the rotation would take the short
    // way and show none.
    Engine::Tweens::LocalRotate(flying, {0.0f, 1080.0f, 0.0f}, kCoinFlightTime,
                                Engine::RotateMode::FastBeyond360);
    // Without a coin text the coin flies to where it already is, so the completion below still
    // runs after the 0.3 seconds.
    const Engine::Vec3 to = coinTxt ? coinTxt->transform()->position() : flying->position();
    Engine::Tweens::Move(flying, to, kCoinFlightTime)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self = Engine::Ref<MiniGameHud>(this),
                     picture = Engine::Ref<Engine::Image>(coin->GetComponent<Engine::Image>())] {
            // The panel or the picture may be gone when the flight ends, so each is checked
            // separately.
            if (self) self->ShowCoins();
            if (picture) picture->SetEnabled(false);
        });
}
