// IGuideStep: the tracking contract shared by a guide and its steps: parsed when registered, started, and
// finished.
#pragma once

class IGuideStep {
public:
    virtual ~IGuideStep() = default;

    virtual void RegisterTrack() = 0;
    // False when nothing could start.
    virtual bool StartTrack() = 0;
    virtual void FinishTrack() = 0;
};
