// Utility::UtilityTable: parsers of configuration table cells. Every parser gives 0 (or false) for a cell it
// cannot read; numbers may have blanks around them and a leading sign.
#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <string_view>

namespace Vantrel::Utility::UtilityTable {

// x and y from the cell's parts split at `split` (empty parts kept); a missing or unreadable part gives 0.
Engine::Vec2 String2Vector2(std::string_view pos, char split = ',');
// x, y and z the same way.
Engine::Vec3 String2Vector3(std::string_view pos, char split = ',');

// Decimal notation with an optional fraction and exponent.
float String2Float(std::string_view value);
std::int32_t String2Int(std::string_view value);
std::int64_t String2Int64(std::string_view value);
// True for an integer above 0 or the word true in any letter case.
bool String2Bool(std::string_view value);

// False for an empty cell and for "-1", "null", "Null" and "NULL" (exactly); true for everything else.
bool IsConfigStringValid(std::string_view value);

} // namespace Vantrel::Utility::UtilityTable
