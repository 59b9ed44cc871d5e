// ISystem: a per-frame system run by SystemMgr while a stage is played. A Lifetime, so the listeners and
// timers a system registers end with it.
#pragma once

#include "core/life/Lifetime.h"

class ISystem : public Vantrel::Lifetime {
public:
    virtual ~ISystem() = default;
    virtual void Init() = 0;
    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void Reset() = 0;
    // Ends the press, drag or pinch under way without delivering it; nothing for a system without gestures.
    virtual void EndGesture() {}
};
