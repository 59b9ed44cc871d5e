#pragma once
// Whether a press on the screen point falls on a UI element that keeps touches from the map: one carrying
// TriggerCheckMask (the heads-up buttons, the settings panel's shade).
#include "engine/Math.h"

namespace TouchBlock {

bool Blocked(Engine::Vec2 screen);

} // namespace TouchBlock
