/*
 * Ends the game when the recorded state equals the data's StateIndex; without data it only
 * records.
 */
#include "stage/flow/EndStageController.h"

#include "stage/runtime/GameMgr.h"

void EndStageController::Turn2AppointState(int stateIndex) {
    SetCurrentState(stateIndex);
    if (Data() && stateIndex == Data()->StateIndex) GameMgr::S().GameState(GameState::Over);
}
