/*
 * Drives the title scene with two kinds of endless chain: tweens whose completion starts the next
 * pass, and real-time timers whose callback arms the next one. Opening stops what still runs
 * before starting the chains again, and closing stops them through the same StopAnims. Timer ids
 * are kept in fields so that a pending step can be cancelled, and callbacks hold an Engine::Ref to
 * the panel which they test before touching it. The start button reads the save to choose between
 * the introduction and the newest stage.
 */
#include "frontend/menus/StandbyPanel.h"

#include "core/log/Log.h"
#include "core/timer/Timer.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/sdk/DeviceIdentifier.h"
#include "engine/tween/Tweens.h"
#include "frontend/analytics/DataAnalysisComponent.h"
#include "frontend/menus/LanguagePanel.h"
#include "frontend/menus/MainStageStart.h"
#include "frontend/menus/TimerIndex.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/LanguageTable.h"
#include "services/save/LocalSaveDataComponent.h"
#include "services/save/SaveSetting.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"

#include <string>

using Engine::Transform;
using Engine::Vec3;

void StandbyPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("languagePanel", languagePanel);
    fields.Reference("titleTrans", titleTrans);
    fields.Reference("startBtn", startBtn);
    fields.Reference("languageBtn", languageBtn);
    fields.ReferenceList("construction0List", construction0List);
    fields.ReferenceList("construction1List", construction1List);
    fields.ReferenceList("construction2List", construction2List);
    fields.ReferenceList("invertedList", invertedList);
    fields.Reference("carTrans", carTrans);
    fields.ReferenceList("riverList", riverList);
    fields.ReferenceList("riverFlameList", riverFlameList);
    fields.ReferenceList("tyreList", tyreList);
    fields.ReferenceList("roleList", roleList);
    fields.ReferenceList("light1List", light1List);
    fields.ReferenceList("rainList", rainList);
    fields.ReferenceList("rainFlameList", rainFlameList);
    fields.Reference("towerTrans", towerTrans);
}

namespace {

// Shared by the ordinary start and by a first start that finds no introduction to show.
void StartNewestStage(const PlayerData& player) {
    const SingleMainStageData& newest = player.MainStageData.NewestStageData;
    StartMainStage(newest.Chapter, newest.StageID, "StandbyPanel");
}

void SetLocalX(Transform* t, float x) {
    const Vec3 p = t->localPosition();
    t->SetLocalPosition({x, p.y, p.z});
}

void KillAll(const StandbyPanel::TransformList& list) {
    for (const auto& item : list)
        if (Transform* t = item.get()) Engine::Tweens::Kill(t);
}

} // namespace

void StandbyPanel::OnPanelInit() {
    // The language choice sits inside the title and is not opened through UIMgr, so this panel
    // calls its init, open and close itself.
    if (LanguagePanel* panel = languagePanel.get()) panel->PanelInit();
    // Width over reference width gives the scale: a canvas 1500 wide yields 1500 / 750 x 1334 =
    // 2668.
    suitHeight =
        Engine::Canvas::canvasSize().x / Engine::Canvas::kReferenceWidth * Engine::Canvas::kReferenceHeight;
    if (startBtn) startBtn->onClick().AddListener([this] { OnClickStart(); });
    if (languageBtn) languageBtn->onClick().AddListener([this] { OnClickLanguage(); });
}

void StandbyPanel::OnPanelOpen(const std::vector<std::any>&) {
    // Opened again while shown: what runs stops first, so one set of animations runs.
    StopAnims();
    // A title opened again after an introduction must accept the start button again.
    m_Introducing = false;
    if (LanguagePanel* panel = languagePanel.get()) panel->PanelClose();
    Vantrel::AudioMgr::S().PlayBg(std::string(AudioDefine::BGM_Standby), true);
    TitleAnim();
    PlayCarAnim();
    PlayBGAnim();
    PlayRiverAnim();
    PlayStartbtnAnim();
    PlayLightAnim(light1DelayTime);
    // Rain layers stay hidden until the wait below ends; an opening after an earlier rain has to
    // hide them again.
    for (const auto& rain : rainList)
        if (Transform* t = rain.get()) t->gameObject()->SetActive(false);
    const Engine::Ref<StandbyPanel> self(this);
    rainWaitTimerIndex = Vantrel::Timer::S().Post2Really(
        this,
        [self](int) {
            if (!self) return;
            // This timer has fired, so its id no longer stands for anything that could be
            // cancelled.
            self->rainWaitTimerIndex = -1;
            for (const auto& rain : self->rainList)
                if (Transform* t = rain.get()) t->gameObject()->SetActive(true);
            self->PlayRainAnim();
        },
        kRainWait);
    TellWhenSavingIsOff();
}

void StandbyPanel::TellWhenSavingIsOff() {
    if (Vantrel::SaveSetting::HasKeyTexts()) return;
    const auto language = LanguageTable::S();
    const std::string text = language ? language->GetValueByKey("FloatMsg_SaveUnavailable") : std::string();
    Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::FloatMessagePanel, {std::any(text)});
}

void StandbyPanel::OnPanelClose() {
    Vantrel::AudioMgr::S().Stop(AudioDefine::BGM_Standby);
    // The shake is paused by speed 0 and not killed, so the next opening resumes the same sequence
    // around the same middle height.
    carSequence.SetSpeed(0.0f);
    StopAnims();
    if (LanguagePanel* panel = languagePanel.get()) panel->PanelClose();
}

void StandbyPanel::StopAnims() {
    roleTween.Kill();
    roleTween = {};
    for (Transform* t : {static_cast<Transform*>(startBtn ? startBtn->transform() : nullptr),
                         static_cast<Transform*>(languageBtn ? languageBtn->transform() : nullptr),
                         towerTrans.get(), titleTrans.get()})
        if (t) Engine::Tweens::Kill(t);
    // The car is absent here because its sequence is kept for the next opening. riverFlameList is
    // flipped by a timer alone, so cancelling riverTimerIndex is enough to stop it.
    for (const TransformList* list :
         {&construction0List, &invertedList, &construction1List, &construction2List, &riverList, &rainList,
          &tyreList, &light1List, &rainFlameList})
        KillAll(*list);
    // Each blink is armed again only from its own callback, so cancelling the pending timer ends
    // the whole chain.
    CancelTimerIndex(light1TimerIndex);
    CancelTimerIndex(rainTimerIndex);
    CancelTimerIndex(rainWaitTimerIndex);
    CancelTimerIndex(riverTimerIndex);
    CancelTimerIndex(towerTimerIndex);
}

void StandbyPanel::TitleAnim() {
    Transform* title = titleTrans.get();
    if (!title) return;
    // With suitHeight 1334 the title waits at y 1734, then drops to 333.5 in 0.3 seconds after a
    // delay of 1.5.
    title->SetLocalPosition({0.0f, suitHeight + 400.0f, 0.0f});
    Engine::Tweens::LocalMoveY(title, suitHeight * 0.25f, titleSpan)
        .SetEase(Engine::Ease::Linear)
        .SetDelay(startBtnInitSpeed);
}

void StandbyPanel::PlayStartbtnAnim() {
    for (const Engine::Ref<Engine::Button>& button : {startBtn, languageBtn}) {
        if (!button) continue;
        Transform* t = button->transform();
        // Height starts at 0 and width at 1, so the buttons unfold vertically, with the same delay
        // and duration as the title's drop.
        t->SetLocalScale({1.0f, 0.0f, 1.0f});
        Engine::Tweens::Scale(t, Vec3::one(), titleSpan)
            .SetEase(Engine::Ease::Linear)
            .SetDelay(startBtnInitSpeed);
    }
}

void StandbyPanel::PlayCarAnim() {
    if (Transform* car = carTrans.get()) {
        // Built once, because y is read here as the middle of the shake: for y = 100 the car moves
        // between 102 and 98. Reading it again in mid-shake would shift that middle a little with
        // every opening.
        if (!carSequence) {
            const float y = car->localPosition().y;
            carSequence = Engine::Tweens::NewSequence();
            carSequence
                .Append(Engine::Tweens::LocalMoveY(car, y + carShakeDis, carShakeSpan)
                            .SetEase(Engine::Ease::Linear))
                .Append(Engine::Tweens::LocalMoveY(car, y - carShakeDis, carShakeSpan)
                            .SetEase(Engine::Ease::Linear))
                .SetLoops(-1);
        }
        carSequence.SetSpeed(1.0f);
    }
    // FastBeyond360 makes the tween run the full 360 degrees; the shortest way to that angle would
    // be no turn at all.
    for (const auto& tyre : tyreList)
        if (Transform* t = tyre.get())
            Engine::Tweens::LocalRotate(t, {0.0f, 0.0f, 360.0f}, tyreInterval,
                                        Engine::RotateMode::FastBeyond360)
                .SetEase(Engine::Ease::Linear)
                .SetLoops(-1);
    PlayRoleAnim();
}

void StandbyPanel::PlayRoleAnim() {
    const Engine::Ref<StandbyPanel> self(this);
    // A run ends after rolePlayCount passes and its callback starts the next one, which stores a
    // new handle in roleTween. StopAnims therefore finds the run that is current.
    roleTween = Extension::ImageCarousel(roleList, roleInterval, roleIndex, rolePlayCount, [self] {
        if (self) self->PlayRoleAnim();
    });
}

void StandbyPanel::PlayBGAnim() {
    StartLayer(construction0List, construction0Speed);
    // The same duration as construction0List keeps these two layers in step.
    StartLayer(invertedList, construction0Speed);
    StartLayer(construction1List, construction1Speed);
    StartLayer(construction2List, construction2Speed);
}

void StandbyPanel::PlayRiverAnim() {
    StartLayer(riverList, construction0Speed);
    PlayRiverFlameAnim(riverDelayTime);
}

// Reached only from the rain wait's callback, after the layers have been made visible.
void StandbyPanel::PlayRainAnim() {
    StartLayer(rainList, rainSpeed);
    PlayRainDropAnim(rainDelayTime);
}

void StandbyPanel::StartLayer(TransformList& bridgeList, float speed) {
    // Three tiles stand at x 0, 1500 and 3000. The index counts null entries too, so a missing
    // tile leaves a gap instead of moving the others up.
    for (size_t i = 0; i < bridgeList.size(); ++i)
        if (Transform* t = bridgeList[i].get()) SetLocalX(t, kPassLength * static_cast<float>(i));
    // Each pass reorders the list: walk a copy.
    const TransformList tiles = bridgeList;
    // Direction -1 sends every tile left by one tile width per pass.
    for (const auto& tile : tiles)
        if (Transform* t = tile.get()) MoveConstruction(t, bridgeList, speed, -1);
}

void StandbyPanel::MoveConstruction(Transform* bridge, TransformList& bridgeList, float speed, int dirFlag) {
    const Engine::Ref<StandbyPanel> self(this);
    const Engine::Ref<Transform> tile(bridge);
    // A tile at 1500 with direction -1 heads for 0; `speed` is the duration in seconds, so a
    // larger value scrolls more slowly.
    const float to = bridge->localPosition().x + kPassLength * static_cast<float>(dirFlag);
    Engine::Tweens::LocalMoveX(bridge, to, speed)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self, tile, &bridgeList, speed, dirFlag] {
            // bridgeList is captured by reference and belongs to the panel, so self has to be
            // tested before the list is touched.
            if (!self || !tile || bridgeList.empty()) return;
            Transform* first = bridgeList.front().get();
            if (first) {
                const Vec3 p = first->localPosition();
                // Tiles that started at 0, 1500 and 3000 end at -1500, 0 and 1500. When they
                // finish in list order, the front entry is the finishing tile itself, so each
                // jumps forward by 1500 to where it began and the layer seems to scroll on without
                // end.
                tile->SetLocalPosition({p.x - kPassLength * static_cast<float>(dirFlag), p.y, p.z});
            }
            // Moving the finished tile to the back leaves the next one due at the front. Erase and
            // append together keep the list's length unchanged.
            std::erase(bridgeList, tile);
            bridgeList.push_back(tile);
            self->MoveConstruction(tile.get(), bridgeList, speed, dirFlag);
        });
}

void StandbyPanel::PlayLightAnim(float delay) {
    Blink(light1List, delay, light1TimerIndex);
}

void StandbyPanel::PlayRiverFlameAnim(float delay) {
    Blink(riverFlameList, delay, riverTimerIndex);
}

void StandbyPanel::PlayRainDropAnim(float delay) {
    Blink(rainFlameList, delay, rainTimerIndex);
}

void StandbyPanel::Blink(TransformList& list, float delay, int& timerIndex) {
    const Engine::Ref<StandbyPanel> self(this);
    // timerIndex refers to one of the panel's fields, and each new arming overwrites it, so
    // StopAnims cancels the timer now pending and not one that has fired.
    timerIndex = Vantrel::Timer::S().Post2Really(
        this,
        [self, &list, delay, &timerIndex](int) {
            if (!self) return;
            // Each object flips its own state, so objects that start out opposite keep
            // alternating. With a delay of 2 seconds a light is on for 2 and off for 2.
            for (const auto& item : list)
                if (Transform* t = item.get()) t->gameObject()->SetActive(!t->gameObject()->activeSelf());
            self->Blink(list, delay, timerIndex);
        },
        delay);
}

void StandbyPanel::PlayTowerAnim() {
    Transform* tower = towerTrans.get();
    if (!tower) return;
    // An earlier pass or wait is ended first, so two calls do not leave two chains moving the same
    // tower.
    Engine::Tweens::Kill(tower);
    CancelTimerIndex(towerTimerIndex);
    SetLocalX(tower, kTowerStartX);
    const Engine::Ref<StandbyPanel> self(this);
    towerTimerIndex = Vantrel::Timer::S().Post2Really(
        this,
        [self](int) {
            if (!self || !self->towerTrans) return;
            self->towerTimerIndex = -1;
            // The tower crosses from 1500 to -1500 in 0.8 seconds after waiting 10, and completion
            // calls PlayTowerAnim, which puts it back at 1500. One round takes about 10.8 seconds.
            Engine::Tweens::LocalMoveX(self->towerTrans.get(), -kTowerStartX, kTowerCross)
                .SetEase(Engine::Ease::Linear)
                .OnComplete([self] {
                    if (self) self->PlayTowerAnim();
                });
        },
        kTowerWait);
}

void StandbyPanel::OnClickLanguage() {
    if (LanguagePanel* panel = languagePanel.get()) panel->PanelOpen({});
}

void StandbyPanel::OnClickStart() {
    // Once the introduction is open, the first-start flag is already cleared, so without this test
    // a second press would start the newest stage on top of it.
    if (m_Introducing) return;
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    Vantrel::LocalSaveDataComponent* save = Vantrel::LocalSaveDataComponent::S;
    const std::shared_ptr<PlayerData> player =
        save ? Vantrel::LocalSaveDataSystem::GetData<PlayerData>(*save) : nullptr;
    // Without a save component or player data the press does nothing beyond the click sound.
    if (player == nullptr) return;
    if (!player->FirstOpen) {
        StartNewestStage(*player);
        return;
    }
    if (DataAnalysisComponent* analytics = DataAnalysisComponent::S)
        analytics->CustomValueEvent("set_player_id", Engine::DeviceUniqueIdentifier(), "player_id");
    // Cleared before the introduction is opened, so later starts take the ordinary branch even if
    // the panel turns out not to load.
    player->ChangeFirstOpen();
    Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::IntroPanel);
    // Asked only after OpenPanel, as the result shows whether the introduction is really there.
    if (Vantrel::UIMgr::S().GetPanelLoaded(Vantrel::UIID::IntroPanel) == nullptr) {
        // Without an introduction to show, the first start goes straight into the newest stage.
        Vantrel::Log::W("StandbyPanel: no introduction to show; starting the newest stage");
        StartNewestStage(*player);
        return;
    }
    // Set only on this path; when the introduction is missing, the button stays usable.
    m_Introducing = true;
    const Engine::Ref<StandbyPanel> self(this);
    Vantrel::Timer::S().Post2Really(
        this,
        [self](int) {
            if (self) self->CloseSelfPanel();
        },
        kCloseDelay);
}
