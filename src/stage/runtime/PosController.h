#pragma once
// PosController: places the object (local position, rotation in degrees, scale) for each state that has a
// transform entry.
#include "engine/Math.h"
#include "stage/data/BehaviourContainers.h"
#include "stage/runtime/Controller.h"

class PosController : public Controller<AllPosData> {
public:
    // The entry of the current state, or null.
    const PosChangeData* CurrentStateData() const;
    // Re-applies the current entry's placement.
    void Back2CurrentPos();
    // The current entry's position; the origin without one.
    Engine::Vec3 GetCurStatePos() const;

    void Turn2AppointState(int stateIndex) override;
    void OnCacheReset() override;

private:
    void Apply(const PosChangeData& entry);
};
