#pragma once
// LockAllOperateController: while its object is in a state with a lock entry no new gesture starts; a
// state without one unlocks the input.
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

class LockAllOperateController : public Controller<AllLockAllOperateData> {
public:
    void Turn2AppointState(int stateIndex) override;
};
