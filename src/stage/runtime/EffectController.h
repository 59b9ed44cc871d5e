#pragma once
// EffectController: a state's entries shake the current scene or the object itself; each shake puts its
// target back where it rested when it ends.
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

class EffectController : public Controller<AllEffectData> {
public:
    void Turn2AppointState(int stateIndex) override;

private:
    void StartShake(const EffectData& entry);
};
