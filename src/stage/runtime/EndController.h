#pragma once
// EndController: records every state; its presence makes the object ended while its live state equals
// the end state of its data.
#include "stage/data/BehaviourData.h"
#include "stage/runtime/Controller.h"

class EndController : public Controller<EndData> {
public:
    void Turn2AppointState(int stateIndex) override { SetCurrentState(stateIndex); }
};
