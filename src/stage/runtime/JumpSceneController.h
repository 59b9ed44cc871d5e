#pragma once
// JumpSceneController: records every state; a state with an entry asks for a jump to another scene.
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

class JumpSceneController : public Controller<AllJumpSceneData> {
public:
    // The entry of the recorded state, or null.
    const JumpSceneData* CurrentJumpSceneData() const;

    // Sends JumpScene with the entry of the state, when there is one.
    void Turn2AppointState(int stateIndex) override;
};
