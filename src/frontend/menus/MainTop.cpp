/*
 * Mirrors the player's save into the bar's texts and HP fill, and runs the countdown text beside
 * them. Three events registered at init redraw the numbers or start the ticker, and they stay
 * registered while the bar is closed. The one-second ticker is separate: opening the bar or the
 * StartCountHPTime event registers it, and closing, destruction or a tick that finds no time left
 * removes it. The time itself is kept in PlayerDataHelper; the bar only reads it.
 */
#include "frontend/menus/MainTop.h"

#include "core/timer/TimeCountMgr.h"
#include "frontend/menus/ClockText.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/ConstTable.h"
#include "services/ui/UIMgr.h"
#include "stage/data/DateTimeTicks.h"
#include "stage/data/PlayerData.h"
#include "stage/data/PlayerDataHelper.h"

#include <string>

using Vantrel::GEID;

void MainTop::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    fields.Reference("addCoinBtn", addCoinBtn);
    fields.Reference("addHpBtn", addHpBtn);
    fields.Reference("addStarBtn", addStarBtn);
    fields.Reference("hpImg", hpImg);
    fields.Reference("coinTxt", coinTxt);
    fields.Reference("findTxt", findTxt);
    fields.Reference("hpTxt", hpTxt);
    fields.Reference("StarTxt", StarTxt);
    fields.Reference("hpCountTimeTxt", hpCountTimeTxt);
}

void MainTop::OnPanelInit() {
    // All three add buttons share one handler, and a button the layout leaves out is skipped.
    for (const auto& button : {addCoinBtn, addHpBtn, addStarBtn})
        if (button) button->onClick().AddListener([this] { OnClickOpenShop(); });
    auto& events = Vantrel::EventSystem::S();
    events.Register(GEID::HPChange, this, &MainTop::OnHPChange);
    events.Register(GEID::UpdateShowData, this, &MainTop::OnUpdateShowData);
    events.Register(GEID::StartCountHPTime, this, &MainTop::OnStartCountHPTime);
}

void MainTop::OnPanelOpen(const std::vector<std::any>&) {
    ShowNumbers();
    // The handler ignores its arguments, so it can be called directly to draw the HP before any
    // event arrives.
    OnHPChange(static_cast<int>(GEID::HPChange), {});
    const PlayerDataHelper& clock = PlayerDataHelper::S();
    // A full HP leaves the clock standing at a full span: no countdown then.
    if (clock.bCounting && clock.residueTimeSpan != 0) {
        // The time is drawn at once, so the text does not depend on the first tick.
        ShowCountdown();
        Vantrel::TimeCountMgr::S().Register(TimeID::Hp, this, &MainTop::OnCountTimeChangHp, 1.0f);
    } else if (hpCountTimeTxt) {
        hpCountTimeTxt->SetText("");
    }
}

// Only the ticker is removed here; the event listeners last until OnDestroy.
void MainTop::OnPanelClose() {
    Vantrel::TimeCountMgr::S().UnRegister(TimeID::Hp, this, &MainTop::OnCountTimeChangHp);
}

void MainTop::OnHPChange(int, const Vantrel::EventParams&) {
    const PlayerData* data = PlayerData::S;
    if (!data) return;
    const auto constants = ConstTable::S();
    // A missing constants table gives a maximum of 0, which the fill below treats as a full bar
    // instead of dividing by it. Otherwise the fill is a fraction, such as 3 HP of 5 giving 0.6,
    // and the casts keep that from being an integer division.
    const int maxHp = constants ? constants->CommonMaxHP : 0;
    if (hpImg)
        hpImg->SetFillAmount(maxHp > 0 ? static_cast<float>(data->Hp()) / static_cast<float>(maxHp) : 1.0f);
    if (hpTxt) hpTxt->SetText(std::to_string(data->Hp()));
}

// This only registers the ticker; the text is written by OnCountTimeChangHp.
void MainTop::OnStartCountHPTime(int, const Vantrel::EventParams&) {
    Vantrel::TimeCountMgr::S().Register(TimeID::Hp, this, &MainTop::OnCountTimeChangHp, 1.0f);
}

// Rewrites the HP number but not the fill, which OnHPChange sets.
void MainTop::OnUpdateShowData(int, const Vantrel::EventParams&) {
    ShowNumbers();
    if (const PlayerData* data = PlayerData::S; data && hpTxt) hpTxt->SetText(std::to_string(data->Hp()));
}

void MainTop::OnCountTimeChangHp() {
    const PlayerDataHelper& clock = PlayerDataHelper::S();
    // The span is kept in ticks and converted to seconds for the test, so a tick draws no zero or
    // negative time.
    if (!clock.bCounting || clock.residueTimeSpan / DateTimeTicks::PerSecond <= 0) {
        StopCountdown();
        return;
    }
    ShowCountdown();
}

void MainTop::OnClickOpenShop() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
    Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::ShopPanel);
}

// Without a save the texts keep what they last showed.
void MainTop::ShowNumbers() {
    const PlayerData* data = PlayerData::S;
    if (!data) return;
    if (coinTxt) coinTxt->SetText(std::to_string(data->GoldCoin));
    if (findTxt) findTxt->SetText(std::to_string(data->GlassSum));
    if (StarTxt) StarTxt->SetText(std::to_string(data->MainStageData.TotalStar));
}

void MainTop::ShowCountdown() {
    if (hpCountTimeTxt)
        hpCountTimeTxt->SetText(
            ClockText("white", PlayerDataHelper::S().residueTimeSpan / DateTimeTicks::PerSecond));
}

void MainTop::StopCountdown() {
    Vantrel::TimeCountMgr::S().UnRegister(TimeID::Hp, this, &MainTop::OnCountTimeChangHp);
    if (hpCountTimeTxt) hpCountTimeTxt->SetText("");
}

// Destruction does not count on OnPanelClose having run, so the ticker is removed here as well,
// and then the three listeners from OnPanelInit, each with the method it was registered with.
void MainTop::OnDestroy() {
    StopCountdown();
    auto& events = Vantrel::EventSystem::S();
    events.UnRegister(GEID::HPChange, this, &MainTop::OnHPChange);
    events.UnRegister(GEID::UpdateShowData, this, &MainTop::OnUpdateShowData);
    events.UnRegister(GEID::StartCountHPTime, this, &MainTop::OnStartCountHPTime);
    AbstractPanel::OnDestroy();
}
