/*
 * Runs the overlay of a stage being played and passes set-up, opening and closing on to its child
 * panels. Two groups of events drive it: the clue button's show and hide events are heard from
 * set-up to destruction, game start and inventory changes only while the panel is open. Buttons
 * are hidden by scale 0 and stay active objects. Each button has its own endless wobble sequence,
 * which must be killed before the button is put to rest or a new wobble begins.
 */
#include "stage/overlay/GamingFrontPanel.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "services/config/tables/ClueTable.h"
#include "services/ui/UIMgr.h"
#include "stage/clue/CluePanel.h"
#include "stage/data/GamingStage.h"
#include "stage/data/PlayerData.h"
#include "stage/data/StageData.h"
#include "stage/overlay/Curtain.h"
#include "stage/overlay/GamingTop.h"

#include <string>

namespace {

// No player data, no list for the scene and an empty list all count as holding no clues.
bool CurrentSceneHoldsClues() {
    const std::vector<std::string>* held = PlayerData::S ? PlayerData::S->ClueData.CurClueList() : nullptr;
    return held && !held->empty();
}

void Settle(Engine::Button* button, Engine::Sequence& sequence, bool shown) {
    // The wobble is ended before the angles are set to zero, as a running sequence would tilt the
    // button again. This happens even without a button, so the sequence never outlives the call.
    sequence.Kill(true);
    if (!button) return;
    button->transform()->SetLocalEulerAngles(Engine::Vec3::zero());
    button->transform()->SetLocalScale(shown ? Engine::Vec3::one() : Engine::Vec3::zero());
}

} // namespace

Engine::Transform* GamingFrontPanel::PackageBtnTransform() {
    return instance && instance->PackageBtn ? instance->PackageBtn->transform() : nullptr;
}

void GamingFrontPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("cluePanel", cluePanel);
    fields.Reference("curtain", curtain);
    fields.Reference("gamingTop", gamingTop);
    fields.Reference("ClueBtn", ClueBtn);
    fields.Reference("PackageBtn", PackageBtn);
}

// Kept while the panel is closed, so a clue found or lost in that time still changes the button.
// The flag lets OnDestroy and the destructor both call this with one unregistering.
void GamingFrontPanel::ListenAlways(bool on) {
    if (on == m_AlwaysListening) return;
    m_AlwaysListening = on;
    auto& bus = Vantrel::EventSystem::S();
    if (on) {
        bus.Register(Vantrel::GEID::ShowClueBtn, this, &GamingFrontPanel::OnShowClueBtn);
        bus.Register(Vantrel::GEID::HideClueBtn, this, &GamingFrontPanel::OnHideClueBtn);
    } else {
        bus.UnRegister(Vantrel::GEID::ShowClueBtn, this, &GamingFrontPanel::OnShowClueBtn);
        bus.UnRegister(Vantrel::GEID::HideClueBtn, this, &GamingFrontPanel::OnHideClueBtn);
    }
}

void GamingFrontPanel::ListenWhileOpen(bool on) {
    if (on == m_OpenListening) return;
    m_OpenListening = on;
    auto& bus = Vantrel::EventSystem::S();
    if (on) {
        bus.Register(Vantrel::GEID::GameStart, this, &GamingFrontPanel::OnGameStart);
        bus.Register(Vantrel::GEID::GameStartWithGuide, this, &GamingFrontPanel::OnGameStartWithGuide);
        bus.Register(Vantrel::GEID::PackgeCountChange, this, &GamingFrontPanel::OnPackgeCountChange);
    } else {
        bus.UnRegister(Vantrel::GEID::GameStart, this, &GamingFrontPanel::OnGameStart);
        bus.UnRegister(Vantrel::GEID::GameStartWithGuide, this, &GamingFrontPanel::OnGameStartWithGuide);
        bus.UnRegister(Vantrel::GEID::PackgeCountChange, this, &GamingFrontPanel::OnPackgeCountChange);
    }
}

void GamingFrontPanel::OnPanelInit() {
    // Makes the overlay reachable through S() and PackageBtnTransform() from now on, before it is
    // first opened.
    instance = this;
    if (cluePanel) cluePanel->PanelInit();
    if (curtain) curtain->PanelInit();
    if (gamingTop) gamingTop->PanelInit();
    // The click handlers are added at set-up and not on opening; otherwise each reopening would
    // add one more call per click.
    if (PackageBtn) PackageBtn->onClick().AddListener([this] { OnClickPackage(); });
    if (ClueBtn) ClueBtn->onClick().AddListener([this] { OnClickClue(); });
    ListenAlways(true);
}

void GamingFrontPanel::OnPanelOpen(const std::vector<std::any>&) {
    ListenWhileOpen(true);
    // The clue book starts hidden and opens only from OnClickClue, while the curtain and the top
    // bar open together with the overlay.
    if (cluePanel) cluePanel->gameObject()->SetActive(false);
    if (curtain) curtain->PanelOpen({});
    if (gamingTop) gamingTop->PanelOpen({});
    // Inventory changes are not heard while the panel is closed, so the button is brought up to
    // date here.
    ShowPackageBtnByCount();
}

void GamingFrontPanel::OnPanelClose() {
    ListenWhileOpen(false);
    if (cluePanel) cluePanel->PanelClose();
    if (curtain) curtain->PanelClose();
    if (gamingTop) gamingTop->PanelClose();
}

GamingFrontPanel::~GamingFrontPanel() {
    ListenWhileOpen(false);
    ListenAlways(false);
    // Cleared only when it still points here, so that a newer overlay which has taken the place is
    // not lost.
    if (instance == this) instance = nullptr;
}

void GamingFrontPanel::OnDestroy() {
    ListenWhileOpen(false);
    ListenAlways(false);
    // The wobbles loop without end and turn the buttons' transforms, so they must stop before
    // those go.
    clueSequence.Kill();
    packageSequence.Kill();
    if (instance == this) instance = nullptr;
    AbstractPanel::OnDestroy();
}

void GamingFrontPanel::ShowPackageBtnByCount() {
    const bool held = PlayerData::S && !PlayerData::S->PackageData.PackageList.empty();
    // Sets the scale alone: a wobble under way keeps running, unlike in SetPackageBtnActive.
    if (PackageBtn) PackageBtn->transform()->SetLocalScale(held ? Engine::Vec3::one() : Engine::Vec3::zero());
}

void GamingFrontPanel::SetClueBtnActive(bool b) {
    Settle(ClueBtn, clueSequence, b);
}

void GamingFrontPanel::OnShowClueBtn(int, const Vantrel::EventParams&) {
    SetClueBtnActive(true);
}

void GamingFrontPanel::OnHideClueBtn(int, const Vantrel::EventParams&) {
    if (!CurrentSceneHoldsClues()) SetClueBtnActive(false);
}

void GamingFrontPanel::OnGameStart(int, const Vantrel::EventParams&) {
    const std::shared_ptr<StageData> scene = IGamingStage::S ? IGamingStage::S->CurStageData() : nullptr;
    const std::shared_ptr<const ClueTable> table = ClueTable::S();
    bool listed = false;
    if (scene && table) {
        // The table is asked by chapter and stage id joined with an underscore: chapter 2, stage 5
        // gives "2_5". Without a current stage or a table, listed stays false and the button is
        // hidden.
        const std::string stage = std::to_string(scene->Chapter) + "_" + std::to_string(scene->StageID);
        const auto rows = table->GetCurSceneList(stage, IGamingStage::S->CurScene());
        listed = rows && !rows->empty();
    }
    SetClueBtnActive(listed && CurrentSceneHoldsClues());
}

void GamingFrontPanel::OnGameStartWithGuide(int, const Vantrel::EventParams&) {
}

void GamingFrontPanel::OnPackgeCountChange(int, const Vantrel::EventParams&) {
    ShowPackageBtnByCount();
}

void GamingFrontPanel::OnClickClue() {
    if (!cluePanel) return;
    cluePanel->PanelOpen({});
}

void GamingFrontPanel::OnClickPackage() {
    Vantrel::UIMgr::S().OpenPanelTop(Vantrel::UIID::PackagePanel, {false});
}

Engine::Sequence GamingFrontPanel::Wobble(Engine::Transform* button) {
    // Starts upright, so that a wobble restarted in mid-swing does not begin from a tilted button.
    button->SetLocalEulerAngles(Engine::Vec3::zero());
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // One round turns to 20 degrees in 0.08 s, to -40 in 0.16 s and back to 0 in 0.08 s, then
    // rests for 10 s, which makes 10.32 s. The middle swing covers 60 degrees and so gets the
    // double step. With -1 loops it repeats until the caller kills the returned sequence.
    sequence.Append(Engine::Tweens::LocalRotate(button, {0, 0, kWobbleUp}, kWobbleStep))
        .Append(Engine::Tweens::LocalRotate(button, {0, 0, kWobbleDown}, kWobbleStep * 2))
        .Append(Engine::Tweens::LocalRotate(button, {0, 0, 0}, kWobbleStep))
        .AppendInterval(kWobbleRest)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1);
    return sequence;
}

void GamingFrontPanel::PlayClueShakeAnim() {
    if (!ClueBtn) return;
    // The old sequence is killed before its handle is overwritten; after that nothing here could
    // stop it and two wobbles would turn the same button.
    clueSequence.Kill();
    clueSequence = Wobble(ClueBtn->transform());
}

void GamingFrontPanel::PlayPackageShakeAnim() {
    if (!PackageBtn) return;
    packageSequence.Kill();
    packageSequence = Wobble(PackageBtn->transform());
}

void GamingFrontPanel::SetPackageBtnActive(bool b) {
    // Settle kills packageSequence, so the wobble can only be started after it.
    Settle(PackageBtn, packageSequence, b);
    if (b) PlayPackageShakeAnim();
}
