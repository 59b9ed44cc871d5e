#include "minigames/frame/MiniGameEnd.h"

#include "core/timer/Timer.h"
#include "stage/flow/SubGamingData.h"
#include "stage/input/SystemMgr.h"
#include "stage/runtime/GameMgr.h"

namespace MiniGameEnd {

bool Over() {
    GameMgr& game = GameMgr::S();
    if (game.GameState() != GameState::Gaming) return false;
    game.GameState(GameState::Over);
    return true;
}

int Win(float delay) {
    SystemMgr::S().SetPause(true);
    GameMgr::S().subGamingData->bPass = true;
    return Vantrel::Timer::S().Post2Really([](int) { Over(); }, delay);
}

} // namespace MiniGameEnd
