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
// The inventory item's name in the player's language (the package table's name with its references
// replaced); empty for an item the table does not hold.
std::string ItemName(const std::string& spriteName);
// Plays the click sound of every in-stage button.
void ClickSound();
// Sets the local x, keeping y and z.
void SetLocalX(Engine::Transform* transform, float x);

} // namespace InventoryText
