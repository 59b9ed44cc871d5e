#pragma once
// The pick of a press shared by the input systems: the blocking and item-use-flag pass over the UI elements
// under the pointer, the touchable test of a scene object and the choice of gesture.
#include "engine/ui/EventInterfaces.h"

#include <vector>

namespace Engine {
class GameObject;
}
class ClickSystem;
class DragSystem;

namespace ScenePick {

// Every UI element under the screen point, topmost first.
std::vector<Engine::RaycastResult> Raycast(Engine::Vec2 screen);
// True when the pick stops here: an element carries a TriggerCheckMask, or an item-use flag (of the shown
// scene when checkScene) takes the event.
bool BlockOrFlag(const std::vector<Engine::RaycastResult>& results, bool checkScene);
// A scene object that can be touched now; the main mode also asks for the running scene and visibility.
bool Touchable(const Engine::GameObject* go, bool mainMode);
// Hands the object to the drag or click system by its gesture; false when it has none.
bool CheckGoType(Engine::GameObject* go, ClickSystem& clickSystem, DragSystem& dragSystem);
// The pick of the second pass: the first touchable element whose gesture is accepted, or null.
Engine::GameObject* PickObject(const std::vector<Engine::RaycastResult>& results, bool mainMode,
                               ClickSystem& clickSystem, DragSystem& dragSystem);

} // namespace ScenePick
