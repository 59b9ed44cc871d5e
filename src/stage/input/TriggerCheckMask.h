#pragma once
// TriggerCheckMask: marks a UI element that blocks every touch reaching it: the pick of a scene object stops
// there and nothing under it is touched.
#include "engine/Behaviour.h"

class TriggerCheckMask : public Engine::Behaviour {};
