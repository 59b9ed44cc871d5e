#pragma once
// Small helpers shared by the clue book and the inventory panels.
#include <string>

namespace Engine {
class Transform;
}

namespace InventoryText {

// The text with its language references replaced and its highlights marked; unchanged without a language
// table.
std::string Suit(const std::string& text);
// Plays the click sound of every in-stage button.
void ClickSound();
// Sets the local x, keeping y and z.
void SetLocalX(Engine::Transform* transform, float x);

} // namespace InventoryText
