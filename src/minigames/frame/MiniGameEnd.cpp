/*
 * Ends a side mission through two marks, the game state and bPass: a win sets bPass at once, and
 * the state follows when the timer calls Over.
 */
#include "minigames/frame/MiniGameEnd.h"

#include "core/timer/Timer.h"
#include "stage/flow/SubGamingData.h"
#include "stage/input/SystemMgr.h"
#include "stage/runtime/GameMgr.h"

namespace MiniGameEnd {

bool Playing() {
    GameMgr& game = GameMgr::S();
    return game.GameState() == GameState::Gaming && !game.subGamingData->bPass;
}

bool Over() {
    GameMgr& game = GameMgr::S();
    if (game.GameState() != GameState::Gaming) return false;
    game.GameState(GameState::Over);
    return true;
}

int WinAfter(float delay) {
    // From here Playing() is false while the state is still Gaming, so the delayed Over can take
    // effect.
    GameMgr::S().subGamingData->bPass = true;
    return Vantrel::Timer::S().Post2Really([](int) { Over(); }, delay);
}

int Win(float delay) {
    SystemMgr::S().SetPause(true);
    return WinAfter(delay);
}

} // namespace MiniGameEnd
