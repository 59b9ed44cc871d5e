#pragma once
// TriggerOtherController: records every state; while the game is in play (Gaming or Pause) a state's links
// turn other objects, of its own scene or of another scene of the stage.
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

class TriggerOtherController : public Controller<AllTriggerOtherData> {
public:
    void Turn2AppointState(int stateIndex) override;
};
