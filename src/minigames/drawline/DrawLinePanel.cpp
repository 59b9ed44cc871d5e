/*
 * Runs the jump's countdown while the panel is open: OnPanelOpen reads the limit and registers a
 * one-second tick, OnCountTime takes the seconds off and ends the game at zero, and OnAddTime
 * begins a fresh count. StartCountDown and StopCountDown share m_Ticking, while m_TimedOut and
 * m_AddedTime decide whether added time is on offer.
 */
#include "minigames/drawline/DrawLinePanel.h"

#include "core/log/Log.h"
#include "core/timer/TimeCountMgr.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "minigames/drawline/CountDown.h"
#include "minigames/drawline/JumpObject.h"
#include "minigames/frame/MiniGameEnd.h"
#include "services/config/tables/ConstTable.h"
#include "stage/flow/SubGamingData.h"
#include "stage/runtime/GameMgr.h"

#include <algorithm>

void DrawLinePanel::LayoutFields(Engine::PrefabFields& fields) {
    MiniGameHud::LayoutFields(fields);
    fields.Reference("countDownTxt", countDownTxt);
}

void DrawLinePanel::OnPanelOpen(const std::vector<std::any>& args) {
    MiniGameHud::OnPanelOpen(args);
    Vantrel::EventSystem::S().Register(Vantrel::GEID::AddTime, this, &DrawLinePanel::OnAddTime);
    StartCountDown();
    const SubMissionTable::RowPtr row = GameMgr::S().subGamingData->tdSubMission;
    // A missing row or limit becomes an empty text, which WholeSeconds reads as 0: no limit, and
    // nothing logged.
    const std::string limit = row ? row->LimitTime.value_or("") : std::string();
    const std::optional<int> seconds = CountDown::WholeSeconds(limit);
    if (!seconds)
        Vantrel::Log::E("DrawLinePanel: LimitTime \"{0}\" is no whole number of seconds; no limit", limit);
    totalTime = lastTime = seconds.value_or(0);
    m_TimedOut = false;
    m_AddedTime = false;
    m_Cat = gameObject()->GetComponentInChildren<JumpObject>();
}

void DrawLinePanel::OnPanelClose() {
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::AddTime, this, &DrawLinePanel::OnAddTime);
    StopCountDown();
    MiniGameHud::OnPanelClose();
}

void DrawLinePanel::OnGameOver(int, const Vantrel::EventParams&) {
    StopCountDown();
}

void DrawLinePanel::OnDestroy() {
    // Repeats the work of closing, for a panel destroyed without having been closed.
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::AddTime, this, &DrawLinePanel::OnAddTime);
    StopCountDown();
    MiniGameHud::OnDestroy();
}

void DrawLinePanel::StartCountDown() {
    Vantrel::TimeCountMgr::S().Register(TimeID::Gaming, this, &DrawLinePanel::OnCountTime, 1.0f);
    m_Ticking = true;
}

void DrawLinePanel::StopCountDown() {
    // Makes a second stop do nothing, so the goal, the game's end, closing and destruction can
    // each call this in any order.
    if (!m_Ticking) return;
    m_Ticking = false;
    // Found rather than made: a panel destroyed with the scene may outlive the tickers.
    if (auto* ticks = Engine::FindObjectOfType<Vantrel::TimeCountMgr>())
        ticks->UnRegister(TimeID::Gaming, this, &DrawLinePanel::OnCountTime);
}

void DrawLinePanel::OnCountTime() {
    // Without a limit the tick stays registered but shows nothing and never ends the game.
    if (totalTime < 1) return;
    // Tested before the second is taken, so a cat already in the goal can't lose on this tick.
    if (m_Cat && m_Cat->InGoal()) {
        StopCountDown();
        return;
    }
    lastTime = std::max(lastTime - 1, 0);
    if (countDownTxt) countDownTxt->SetText(CountDown::Text(lastTime, changeColorTime));
    if (lastTime > 0) return;
    StopCountDown();
    // Set before Over, so code that runs as the game ends already gets the right answer from
    // AddTimeOnOffer.
    m_TimedOut = true;
    MiniGameEnd::Over();
}

std::optional<int> DrawLinePanel::AddTimeSeconds(bool log) {
    const auto constants = ConstTable::S();
    const std::string text = constants ? constants->GetDataByKey("AddTime") : std::string();
    const std::optional<int> seconds = CountDown::WholeSeconds(text);
    if (!seconds && log)
        Vantrel::Log::E("DrawLinePanel: AddTime \"{0}\" is no whole number of seconds", text);
    return seconds;
}

int DrawLinePanel::AddTimeOnOffer() const {
    if (!m_TimedOut || m_AddedTime) return 0;
    // An unreadable constant and a negative one both come out as 0, meaning no offer.
    return std::max(AddTimeSeconds(false).value_or(0), 0);
}

void DrawLinePanel::OnAddTime(int, const Vantrel::EventParams&) {
    const std::optional<int> seconds = AddTimeSeconds(true);
    if (!seconds) return;
    // Cleared only by OnPanelOpen, so time is offered at most once per opening.
    m_AddedTime = true;
    totalTime = *seconds;
    // One second extra, because the direct OnCountTime call below takes one off at once: for 30
    // granted, lastTime goes from 31 to 30 and the text shows 0:30.
    lastTime = totalTime + 1;
    StartCountDown();
    OnCountTime();
    Vantrel::EventSystem::S().Send(Vantrel::GEID::GameStart);
}
