#pragma once
// The touches of kinematic bodies with static colliders, which the simulation itself never reports: every
// fixture of a kinematic body against every static fixture it overlaps, tested on their current places.
#include "engine/physics/ContactTracker.h"

#include <vector>

class b2World;

namespace Engine {

// Appends one touch per overlapping pair; points are scaled by unitsPerMeter into world units.
void FindKinematicTouches(b2World& world, float unitsPerMeter, std::vector<ContactTracker::Touch>& out);

} // namespace Engine
