#pragma once
// Cell helpers of the table rows: list columns split at a separator, decimal integers, required texts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::ConfigCells {

// Every entry between separators, empty ones kept ("a;;b" gives "a", "", "b"; "" gives one empty entry).
std::vector<std::string> Split(std::string_view text, char separator = ';');

// A whole decimal int32: surrounding white space and one leading sign allowed, nothing else.
std::optional<int32_t> ParseInt32(std::string_view text);

// The text of a column that the table's rules require; throws ConfigDataError naming row and column.
const std::string& Required(const std::optional<std::string>& text, std::string_view rowClass, int32_t id,
                            std::string_view column);

} // namespace Vantrel::ConfigCells
