#pragma once
// TweenController: a state's entries move, rotate, scale or fade the object; the first to complete turns
// the object on to its follow-up state, recording where the tween left it as that state's transform or
// visibility when the state has none yet, so a later replay shows the object there.
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

class TweenController : public Controller<AllTweenData> {
public:
    void Turn2AppointState(int stateIndex) override;
    // Kills the transform's tweens without completing them; a fade runs on.
    void Stop() override;
    void OnCacheReset() override;

private:
    void StartTween(TweenData& entry);
    void OnTweenComplete(const TweenData& entry);
};
