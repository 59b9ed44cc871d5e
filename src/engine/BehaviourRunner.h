#pragma once
// Calls a behaviour's life-cycle methods for the engine; an exception from one is logged and does not stop
// the callers' walks.
#include "engine/Behaviour.h"

namespace Engine {

class BehaviourRunner {
public:
    static void Awake(Behaviour& b);
    static void OnEnable(Behaviour& b);
    static void Start(Behaviour& b);
    static void Update(Behaviour& b);
    static void LateUpdate(Behaviour& b);
    static void OnDisable(Behaviour& b);
    static void OnDestroy(Behaviour& b);

    // Brings the behaviour in line with its object: Awake once the object is active, then OnEnable when it is
    // active and enabled, OnDisable when it no longer is.
    static void SyncEnabled(Behaviour& b);
};

} // namespace Engine
