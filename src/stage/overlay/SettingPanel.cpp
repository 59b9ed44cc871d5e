/*
 * Freezes the game while the settings are open and lets it go on when they close. The pause and
 * its end live in OnPanelOpen and OnPanelClose alone, so the continue and close buttons need only
 * close the panel. Because the time scale is 0 meanwhile, the animations here run on real time.
 * The music and sound icons are redrawn from the audio manager's state after each click, and the
 * language view is a pair of labels that slide sideways with one arrow shown at a time.
 */
#include "stage/overlay/SettingPanel.h"

#include "core/Format.h"
#include "core/event/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/i18n/I18NMgr.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/flow/MainGamingData.h"
#include "stage/flow/StageAnalytics.h"
#include "stage/flow/StageDataMgr.h"
#include "stage/runtime/GameMgr.h"

#include <string>

namespace {

// "<name>_<chapter>_<stage>" of the main stage being played, with the HP as the value.
void SendStageEvent(const char* name) {
    // Without a stage row nothing is sent. "RestartStage" in chapter 1, stage 3 becomes
    // "RestartStage_1_3"; missing player data counts as 0 HP.
    const StageTable::RowPtr row = GameMgr::S().gamingData->tdStage;
    if (!row) return;
    StageAnalytics::Send(Vantrel::Format("{0}_{1}_{2}", name, row->Chapter, row->Stage),
                         static_cast<float>(PlayerData::S ? PlayerData::S->Hp() : 0), std::string("HP"));
}

void ClickSound() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
}

void Bind(Engine::Button* button, std::function<void()> call) {
    if (button) button->onClick().AddListener(std::move(call));
}

void SetShown(Engine::Button* button, bool shown) {
    if (button) button->transform()->SetLocalScale(shown ? Engine::Vec3::one() : Engine::Vec3::zero());
}

void PlaceX(Engine::Transform* transform, float x, bool slide) {
    if (!transform) return;
    // Killed in both modes: an earlier slide would pull the label away from a place set at once,
    // or work against the new slide.
    Engine::Tweens::Kill(transform);
    if (slide) {
        Engine::Tweens::LocalMoveX(transform, x, SettingPanel::kSlideTime)
            .SetEase(Engine::Ease::Linear)
            .SetIgnoreTimeScale(true);
        return;
    }
    Engine::Vec3 p = transform->localPosition();
    p.x = x;
    transform->SetLocalPosition(p);
}

} // namespace

void SettingPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("closeBtn", closeBtn);
    fields.Reference("musicBtn", musicBtn);
    fields.Reference("soundBtn", soundBtn);
    fields.Reference("musicCloseGo", musicCloseGo);
    fields.Reference("soundCloseGo", soundCloseGo);
    fields.Reference("goonBtn", goonBtn);
    fields.Reference("restartBtn", restartBtn);
    fields.Reference("exitBtn", exitBtn);
    fields.Reference("Left18Btn", Left18Btn);
    fields.Reference("Right18Btn", Right18Btn);
    fields.Reference("englishTrans", englishTrans);
    fields.Reference("chineseTrans", chineseTrans);
    fields.Reference("pushTrans", pushTrans);
    fields.Reference("maskTrans", maskTrans);
}

void SettingPanel::OnPanelInit() {
    Bind(goonBtn, [this] { OnClickGoOn(); });
    Bind(restartBtn, [this] { OnClickRestart(); });
    Bind(exitBtn, [this] { OnClickExit(); });
    Bind(closeBtn, [this] { OnClickClose(); });
    Bind(musicBtn, [this] { OnClickMusic(); });
    Bind(soundBtn, [this] { OnClickSound(); });
    // The two arrows share one handler; the right one leads to Chinese and the left one back to
    // English.
    Bind(Right18Btn, [this] { OnClickRight(true); });
    Bind(Left18Btn, [this] { OnClickRight(false); });
    animX = 300.0f;
}

void SettingPanel::OnPanelOpen(const std::vector<std::any>&) {
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GamePause, {true});
    // From here on a tween on scaled time would stand still, which is why those below ignore the
    // time scale.
    Engine::Time::setTimeScale(0.0f);
    if (Engine::Image* mask = maskTrans ? maskTrans->GetComponent<Engine::Image>() : nullptr) {
        // Starts each opening from full white and fades to clear in 0.2 s; a fade left from a
        // quick reopening is dropped first.
        Engine::Tweens::Kill(mask);
        mask->SetColor(Engine::Color::white());
        Engine::Tweens::Fade(mask, 0.0f, kShowTime).SetEase(Engine::Ease::Linear).SetIgnoreTimeScale(true);
    }
    if (pushTrans) {
        Engine::Tweens::Kill(pushTrans);
        // Put back to the start on each opening, as the last one left the window at its target. It
        // then moves from (190, 310) to (184, 302), a short shift of 6 and 8 units.
        pushTrans->SetLocalPosition(pushInitPos);
        Engine::Tweens::LocalMove(pushTrans, pushTargetPos, kShowTime)
            .SetEase(Engine::Ease::Linear)
            .SetIgnoreTimeScale(true);
    }
    ShowSwitches();
    // A language other than simplified Chinese is shown as English. The labels are placed without
    // a slide, since nothing has been switched yet.
    ShowLanguage(Vantrel::I18NMgr::S().language() == Vantrel::I18NMgr::kChineseSimplified, false);
}

void SettingPanel::OnPanelClose() {
    // Time runs again before the event goes out, so its listeners already find the time scale at
    // 1.
    Engine::Time::setTimeScale(1.0f);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GamePause, {false});
}

void SettingPanel::ShowSwitches() {
    // The "close" objects mark a switch that is off, so they are active when the sound or music is
    // not enabled.
    if (musicCloseGo) musicCloseGo->SetActive(!Vantrel::AudioMgr::S().IsMusicEnable());
    if (soundCloseGo) soundCloseGo->SetActive(!Vantrel::AudioMgr::S().IsSoundEnable());
}

void SettingPanel::ShowLanguage(bool chinese, bool slide) {
    // With animX = 300, Chinese puts the English label at -300 and the Chinese one at 0, and shows
    // the left arrow. English puts them at 0 and 300 and shows the right arrow. Both labels thus
    // move the same way by 300 units.
    PlaceX(englishTrans, chinese ? -animX : 0.0f, slide);
    PlaceX(chineseTrans, chinese ? 0.0f : animX, slide);
    SetShown(Left18Btn, chinese);
    SetShown(Right18Btn, !chinese);
}

void SettingPanel::OnClickGoOn() {
    ClickSound();
    CloseSelfPanel();
}

void SettingPanel::OnClickClose() {
    ClickSound();
    CloseSelfPanel();
}

void SettingPanel::OnClickMusic() {
    Vantrel::AudioMgr& audio = Vantrel::AudioMgr::S();
    // The new state is stored first and then read back by ShowSwitches, so the icon shows what the
    // audio manager holds.
    audio.SetIsMusicEnable(!audio.IsMusicEnable());
    ShowSwitches();
}

void SettingPanel::OnClickSound() {
    Vantrel::AudioMgr& audio = Vantrel::AudioMgr::S();
    audio.SetIsSoundEnable(!audio.IsSoundEnable());
    ShowSwitches();
}

void SettingPanel::OnClickRight(bool b) {
    ClickSound();
    ShowLanguage(b, true);
    Vantrel::I18NMgr::S().SwitchLanguage(b ? Vantrel::I18NMgr::kChineseSimplified
                                           : Vantrel::I18NMgr::kEnglish);
}

void SettingPanel::OnClickRestart() {
    ClickSound();
    GameMgr& game = GameMgr::S();
    // A submission stage has its own restart and skips the steps below: no closing of panels here,
    // no HP check and no event.
    if (game.gameProcessType == GameProcessType::Submission) {
        StageDataMgr::S().RestartSubmissionStage();
        return;
    }
    // Closed before the title is opened below, which would otherwise be swept away with the rest.
    Vantrel::UIMgr::S().CloseAllPanel();
    // Without HP the stage cannot start again; the title then lies under the refusal's message rather than
    // nothing at all.
    if (PlayerData::S && PlayerData::S->Hp() <= 0) {
        game.Reset();
        Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::StandbyPanel);
    }
    SendStageEvent("RestartStage");
    StageDataMgr::S().RestartMainStage();
}

void SettingPanel::OnClickExit() {
    ClickSound();
    // Sent before leaving, while the stage row and the HP still belong to the stage played. Only a
    // main stage reports its exit.
    if (GameMgr::S().gameProcessType == GameProcessType::Main) SendStageEvent("ExitStage");
    StageDataMgr::S().ExitToTitle();
}
