/*
 * Parses dialogue table cells into optional values. Background and move cells are split at their
 * first colon, and the vector part goes to String2Vector3 with "|" as separator. Only durations
 * and row numbers are checked strictly as numbers.
 */
#include "stage/dialogue/DialogueCells.h"

#include "core/utility/UtilityTable.h"
#include "services/config/ConfigCells.h"

#include <charconv>
#include <cmath>

namespace DialogueCells {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The whole trimmed text must be one finite number of at least 0, so "0.5" is read while "0.5s",
// "-1" and an empty text give nothing.
std::optional<float> ParseSeconds(std::string_view text) {
    text = Trim(text);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < 0.0f)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<Background> ParseBackground(std::string_view cell) {
    const std::size_t colon = cell.find(':');
    // A cell that starts with the colon has no sprite name and is refused.
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    Background background;
    background.sprite = std::string(cell.substr(0, colon));
    background.position = Vantrel::Utility::UtilityTable::String2Vector3(cell.substr(colon + 1), '|');
    return background;
}

// Text before the colon is not examined. "Move:1|2|0,0.5" gives reset false, target (1, 2, 0) and
// duration 0.5; "Move:1|2|0" lacks the comma and gives nothing.
std::optional<Move> ParseMove(std::string_view cell) {
    const std::size_t colon = cell.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view rest = cell.substr(colon + 1);
    Move move;
    // A blank remainder returns the defaults, whose reset flag is already true.
    if (Trim(rest).empty()) return move;
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto duration = ParseSeconds(rest.substr(comma + 1));
    if (!duration) return std::nullopt;
    move.reset = false;
    move.to = Vantrel::Utility::UtilityTable::String2Vector3(rest.substr(0, comma), '|');
    move.duration = *duration;
    return move;
}

std::optional<int> ParseRow(std::string_view cell) {
    return Vantrel::ConfigCells::ParseInt32(Trim(cell));
}

} // namespace DialogueCells
