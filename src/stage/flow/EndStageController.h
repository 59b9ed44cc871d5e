#pragma once
// EndStageController: passes the stage when its object enters the end-of-stage state of its data.
#include "stage/data/BehaviourData.h"
#include "stage/runtime/Controller.h"

class EndStageController : public Controller<EndStageData> {
public:
    // Records the state; the end-of-stage state sets the game state to Over, in any game state.
    void Turn2AppointState(int stateIndex) override;
};
