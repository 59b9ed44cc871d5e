#pragma once
// TipController: a scene object that reaches a state with a clue entry grants the clue to its scene (and
// shows the clue button) or takes it back (and asks to hide the button).
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

class TipController : public Controller<AllTipData> {
public:
    // The entry of the current state, or null.
    const TipData* CurrentStateData() const;

    void Turn2AppointState(int stateIndex) override;
};
