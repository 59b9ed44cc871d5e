/*
 * Turns a recorded state into a scene-jump event. The lookup reads the recorded state, so the
 * state must be stored before the entry is fetched.
 */
#include "stage/runtime/JumpSceneController.h"

#include "core/event/EventSystem.h"

const JumpSceneData* JumpSceneController::CurrentJumpSceneData() const {
    if (!Data()) return nullptr;
    auto it = Data()->AllJumpSceneMap.find(CurrentState());
    return it == Data()->AllJumpSceneMap.end() ? nullptr : &it->second;
}

void JumpSceneController::Turn2AppointState(int stateIndex) {
    SetCurrentState(stateIndex);
    if (const JumpSceneData* entry = CurrentJumpSceneData())
        Vantrel::EventSystem::S().Send(Vantrel::GEID::JumpScene, Vantrel::EventParams{*entry});
}
