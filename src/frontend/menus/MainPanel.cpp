/*
 * Connects the menu's buttons to their actions and keeps the saving-pot button appearing and
 * vanishing on two chained timers. CheckSavingPot arms the hidden phase, whose callback shows the
 * button and arms a one-second tick; the last tick calls CheckSavingPot again, which closes the
 * loop. The two timer ids and savingPotLeft are the state the phases share, so whatever restarts
 * or ends the cycle has to cancel both timers first. Initialisation starts the loop and
 * destruction ends it, while opening and closing only touch the music, the bar and the look of the
 * side-mission button.
 */
#include "frontend/menus/MainPanel.h"

#include "core/log/Log.h"
#include "core/timer/Timer.h"
#include "engine/Text.h"
#include "frontend/menus/ClockText.h"
#include "frontend/menus/MainTop.h"
#include "frontend/menus/TimerIndex.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/ConstTable.h"
#include "services/config/tables/SubMissionTable.h"
#include "services/resources/ResLoader.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/flow/StageDataMgr.h"

#include <charconv>
#include <optional>
#include <string>

namespace {

void Click() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
}

// The constant's whole positive number of seconds; logged and empty otherwise.
std::optional<int> Seconds(const std::string& key) {
    // Without a table the text stays empty and takes the same logged path as a bad value.
    const auto table = ConstTable::S();
    const std::string text = table ? table->GetDataByKey(key) : std::string();
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The ptr test demands that the whole text was consumed: "90" gives 90, while "12.5" stops at
    // the dot and "90s" at the letter, and both are refused. A number too large for int is refused
    // through ec.
    if (text.empty() || ec != std::errc() || ptr != end || value <= 0) {
        Vantrel::Log::E(
            "MainPanel: the constant {0} holds no positive whole seconds (\"{1}\"); no saving pot", key,
            text);
        return std::nullopt;
    }
    return value;
}

} // namespace

void MainPanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("mainTop", mainTop);
    fields.Reference("startBtn", startBtn);
    fields.Reference("shopBtn", shopBtn);
    fields.Reference("subMissionBtn", subMissionBtn);
    fields.Reference("submissionParticle", submissionParticle);
    fields.Reference("signBtn", signBtn);
    fields.Reference("savingPotBtn", savingPotBtn);
    fields.Reference("mainShowTrans", mainShowTrans);
}

void MainPanel::OnPanelInit() {
    // The bar is a panel of its own inside this one, so its init, open and close are passed on by
    // hand here and in the two methods below.
    if (MainTop* bar = mainTop.get()) bar->PanelInit();
    if (startBtn) startBtn->onClick().AddListener([this] { OnClickMain(); });
    if (shopBtn) shopBtn->onClick().AddListener([this] { OnClickShop(); });
    if (subMissionBtn) subMissionBtn->onClick().AddListener([this] { OnClickSubMission(); });
    if (signBtn) signBtn->onClick().AddListener([this] { OnClickSign(); });
    if (savingPotBtn) savingPotBtn->onClick().AddListener([this] { OnClickSavingPot(); });
    resLoader = Vantrel::ResLoader::Allocate();
    CheckSavingPot();
    // The registration holds this panel's pointer; OnDestroy takes it back with the same key,
    // object and method.
    Vantrel::EventSystem::S().Register(Vantrel::GEID::ResetSavingPotTime, this,
                                       &MainPanel::OnResetSavingPotTime);
}

void MainPanel::OnPanelOpen(const std::vector<std::any>&) {
    Vantrel::AudioMgr::S().PlayBg(std::string(AudioDefine::BGM), true);
    if (MainTop* bar = mainTop.get()) bar->PanelOpen({});
    if (Engine::Button* button = subMissionBtn.get()) {
        const PlayerData* data = PlayerData::S;
        // With no save loaded the button is hidden too, as if there were no side missions.
        button->gameObject()->SetActive(data && !data->submissionData.submissionDataMap.empty());
        button->transform()->SetLocalEulerAngles({0, 0, 0});
    }
    if (submissionParticle) submissionParticle->SetActive(false);
    ResizeFile();
}

void MainPanel::OnPanelClose() {
    if (MainTop* bar = mainTop.get()) bar->PanelClose();
    if (subSequence) subSequence.Kill(true);
}

// Precondition: neither timer of an earlier cycle is still armed, because this method overwrites
// hideTimeIndex without cancelling it. Both constants are read before the test, so two bad ones
// are both logged.
void MainPanel::CheckSavingPot() {
    SetSavingPotShown(false);
    const std::optional<int> hide = Seconds("SavingPotHideDuring");
    const std::optional<int> show = Seconds("SavingPotShowDuring");
    if (!hide || !show) return;
    const Engine::Ref<MainPanel> self(this);
    const int showSeconds = *show;
    hideTimeIndex = Vantrel::Timer::S().Post2Really(
        this,
        [self, showSeconds](int) {
            if (!self) return;
            // This timer has fired, so its id is dropped; a later cancel must not act on a
            // finished timer.
            self->hideTimeIndex = -1;
            self->SetSavingPotShown(true);
            // The count has to be set before ShowSavingPotTime, which formats savingPotLeft.
            self->savingPotLeft = showSeconds;
            self->ShowSavingPotTime("black");
            self->showTimeIndex = Vantrel::Timer::S().Post2Really(
                self.get(),
                [self](int) {
                    if (!self) return;
                    // The text is drawn before the count drops. With 40 seconds to show, the first
                    // tick draws 40 again, the tenth draws 31 in black and the eleventh draws 30
                    // in red; the fortieth draws 1, reaches 0 and starts the next hidden phase.
                    self->ShowSavingPotTime(self->savingPotLeft > kRedSeconds ? "black" : "red");
                    if (--self->savingPotLeft > 0) return;
                    // The tick's id is released before CheckSavingPot begins a new cycle, which
                    // arms its own timers.
                    CancelTimerIndex(self->showTimeIndex);
                    self->CheckSavingPot();
                },
                1.0f, showSeconds);
        },
        static_cast<float>(*hide));
}

// The event may arrive in either phase, so both timers are cancelled. One left running would carry
// on its old cycle beside the new one and change the same count and button.
void MainPanel::OnResetSavingPotTime(int, const Vantrel::EventParams&) {
    CancelTimerIndex(hideTimeIndex);
    CancelTimerIndex(showTimeIndex);
    CheckSavingPot();
}

void MainPanel::ResizeFile() {
    if (Engine::Transform* t = mainShowTrans.get()) t->SetLocalScale({0.65f, 0.65f, 0.65f});
}

void MainPanel::OnClickMain() {
    Click();
}

void MainPanel::OnClickShop() {
    Click();
    const auto table = SubMissionTable::S();
    SubMissionTable::RowPtr row = table ? table->GetTDSubMission(2, 1) : nullptr;
    if (!row) {
        Vantrel::Log::W("MainPanel: no side mission 2_1 to start");
        return;
    }
    StageDataMgr::S().LoadSubmissionStage(std::move(row));
}

void MainPanel::OnClickSubMission() {
    Click();
    CloseSelfPanel();
}

void MainPanel::OnClickSign() {
    Click();
    Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::SevenDayPanel);
}

void MainPanel::OnClickSavingPot() {
    Click();
    Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::SavingPotPanel);
}

void MainPanel::ShowSavingPotTime(const char* colour) {
    Engine::Button* button = savingPotBtn.get();
    Engine::Text* text = button ? button->GetComponentInChildren<Engine::Text>(true) : nullptr;
    if (text) text->SetText(ClockText(colour, savingPotLeft));
}

void MainPanel::SetSavingPotShown(bool shown) {
    if (Engine::Button* button = savingPotBtn.get()) button->gameObject()->SetActive(shown);
}

// The timers and the event lead back into this panel, so they are detached before the loader is
// handed back and the base class cleans up.
void MainPanel::OnDestroy() {
    CancelTimerIndex(hideTimeIndex);
    CancelTimerIndex(showTimeIndex);
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::ResetSavingPotTime, this,
                                         &MainPanel::OnResetSavingPotTime);
    if (resLoader) resLoader->Recycle2Cache();
    resLoader.reset();
    AbstractPanel::OnDestroy();
}
