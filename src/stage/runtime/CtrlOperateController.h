#pragma once
// CtrlOperateController: whether the object takes touches in its current state.
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

class CtrlOperateController : public Controller<AllCtrlOperateData> {
public:
    // The entry of the current state, or null.
    const CtrlOpterateData* CurrentStateData() const;
    // True when the current state has no entry, else the entry's IsOn.
    bool IsOn() const;

    void Turn2AppointState(int stateIndex) override;
};
