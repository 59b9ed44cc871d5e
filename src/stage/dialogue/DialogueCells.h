#pragma once
// Readers of the dialogue table's cells that the panel acts on. Each gives nothing for a cell it cannot
// read, so the caller can log the cell and skip it.
#include "engine/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace DialogueCells {

// "Sprite:" or "Sprite:x|y|z" (missing or unreadable numbers are 0).
struct Background {
    std::string sprite;
    Engine::Vec3 position{0, 0, 0};
};
std::optional<Background> ParseBackground(std::string_view cell);

// "Move:" (back to 0 at once) or "Move:x|y|z,seconds".
struct Move {
    bool reset = true;
    Engine::Vec3 to{0, 0, 0};
    float duration = 0.0f;
};
std::optional<Move> ParseMove(std::string_view cell);

// A row number: a decimal integer, blanks around it allowed.
std::optional<int> ParseRow(std::string_view cell);

} // namespace DialogueCells
