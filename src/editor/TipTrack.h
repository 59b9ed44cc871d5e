// TipTrack: the stage editor's hint-path tracer over the edited scene. The editor's start-up makes one and
// starts it; starting traces nothing yet.
#pragma once

class TipTrack {
public:
    void StartCheck() {}
};
