#pragma once
// TimeCtrlController: a state with an entry moves its object on to the entry's target state after a delay
// of real time (it runs on while the game is paused and while its scene is not shown).
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

class TimeCtrlController : public Controller<AllTimeCtrlData> {
public:
    // Cancels the pending delay, then starts the delay of the state's entry, when it has one.
    void Turn2AppointState(int stateIndex) override;
    void Stop() override { CancelTimer(); }
    void OnCacheReset() override;

    // Id of the pending real-time timer; -1 when none.
    int timeIndex = -1;

private:
    void CancelTimer();
    void OnTimeUp();
};
