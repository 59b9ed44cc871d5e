#pragma once
// AudioController: a state's entry plays, stops, pauses or resumes a clip by name through the audio service;
// a played entry can turn the object on once playback reaches its trigger time. The playing unit is kept by
// id and looked up each frame: a pooled unit may be reused for another clip after this one ends.
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

namespace Vantrel {
class AudioUnit;
}

class AudioController : public Controller<AllAudioData> {
public:
    // The entry of the current state, or null.
    const AudioData* CurrentAudioData() const;
    // The unit still playing this object's clip, or null.
    Vantrel::AudioUnit* audioUnit() const;

    // Only a state with an entry is taken.
    void Turn2AppointState(int stateIndex) override;
    void OnCacheReset() override;

    // Id of the unit playing this object's clip; -1 when none.
    int audioUnitID = -1;
    // A played entry's trigger time is being watched.
    bool bPlay = false;

protected:
    void Update() override;
};
