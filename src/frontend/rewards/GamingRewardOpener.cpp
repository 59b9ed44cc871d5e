/*
 * Schedules the in-stage reward offer each time a qualifying stage starts. Register connects
 * OnGameStart to the event, OnGameStart arms one timer, and OpenOffer runs when it fires. The
 * timer id in GameMgr is the state they share.
 */
#include "frontend/rewards/GamingRewardOpener.h"

#include "core/timer/Timer.h"
#include "services/ui/UIMgr.h"
#include "stage/flow/MainGamingData.h"
#include "stage/runtime/GameMgr.h"

namespace GamingRewardOpener {

namespace {

void OpenOffer(int) {
    // This timer has fired, so its id is cleared before a later start could try to cancel it.
    GameMgr::S().gamingADTimeIndex = -1;
    Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::GamingRewardPanel);
}

} // namespace

void Register() {
    Vantrel::EventSystem::S().Register(Vantrel::GEID::GameStart, &OnGameStart);
}

void UnRegister() {
    Vantrel::EventSystem::S().UnRegister(Vantrel::GEID::GameStart, &OnGameStart);
}

void OnGameStart(int, const Vantrel::EventParams&) {
    GameMgr& game = GameMgr::S();
    const MainGamingData* stage = game.gamingData.get();
    if (game.gameProcessType != GameProcessType::Main || !stage || !stage->tdStage || stage->bReview) return;
    // A restart before the offer replaces the pending timer, so only one stays armed.
    if (game.gamingADTimeIndex != -1) Vantrel::Timer::S().Cancel(game.gamingADTimeIndex);
    game.gamingADTimeIndex = Vantrel::Timer::S().Post2Scale(&OpenOffer, kOfferDelay);
}

} // namespace GamingRewardOpener
