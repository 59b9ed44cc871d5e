/*
 * Starts the wall-run by giving the shared starter template its system type, panel id and texts.
 */
#include "minigames/wallrun/WallRunStarter.h"

#include "minigames/frame/MiniGameStarter.h"
#include "minigames/wallrun/WallRunSystem.h"

bool StartWallRun(const SubMissionTable::RowPtr&) {
    return StartMiniGame<WallRunSystem>(Vantrel::UIID::WallRunPanel, "WallRun", "a runner");
}
