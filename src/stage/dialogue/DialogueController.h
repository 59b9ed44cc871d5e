#pragma once
// DialogueController: records every state; a state with a dialogue entry opens the dialogue panel with the
// entry's conversation, and the end of that conversation turns the object to the entry's target state.
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

class DialogueController : public Controller<AllDialogueData> {
public:
    // The entry of the recorded state, or null.
    const DialogueData* CurrentDialogueData() const;

    void Turn2AppointState(int stateIndex) override;
    // Target state -1: only this controller forgets its state; otherwise the object turns to the target.
    void OnDialogueOver();
};
