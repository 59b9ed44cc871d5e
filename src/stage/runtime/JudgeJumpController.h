#pragma once
// JudgeJumpController: records every state; each entry of the state tests another object of the scene and
// turns its own object one way or the other.
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

class JudgeJumpController : public Controller<AllJudgeJumpData> {
public:
    void Turn2AppointState(int stateIndex) override;
};
