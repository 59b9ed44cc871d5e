/*
 * Turns one comma-separated parameter text into a list of values. Split cuts the text into pieces,
 * Reference reads the position out of a "#n" piece, and ProcessParam puts either the text or the
 * common entry into the list.
 */
#include "guide/GuideConfigParamProcess.h"

#include "core/log/Log.h"

#include <charconv>
#include <cstddef>

namespace {

// The position after "#", when the rest of the piece is a plain decimal number.
std::optional<std::size_t> Reference(std::string_view piece) {
    // ProcessParam has already checked the leading "#", so the piece is not empty; a bare "#"
    // leaves no digits and gives no position.
    const std::string_view digits = piece.substr(1);
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    std::size_t position = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), position);
    // A number too large for size_t or one with trailing text, such as "#1a", is refused.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return position;
}

} // namespace

std::vector<std::string_view> GuideConfigParamProcess::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t at = text.find(separator);
        // Without a further separator, at is npos and this takes the whole rest; "a,,b" gives "a",
        // an empty piece and "b".
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

std::optional<GuideParams>
GuideConfigParamProcess::ProcessParam(std::string_view paramMsg,
                                      const std::optional<GuideParams>& commonParams) {
    if (paramMsg.empty()) return std::nullopt;
    GuideParams values;
    for (const std::string_view piece : Split(paramMsg, ',')) {
        if (!commonParams || !piece.starts_with('#')) {
            values.emplace_back(std::string(piece));
            continue;
        }
        const std::optional<std::size_t> position = Reference(piece);
        if (position && *position < commonParams->size()) {
            // With common entries x and y, "#1,5" gives y and the text "5".
            values.push_back((*commonParams)[*position]);
        } else {
            Vantrel::Log::W("Invalid Param For Process:{0}", paramMsg);
            // The empty value holds the place, so later parameters keep their index.
            values.emplace_back();
        }
    }
    return values;
}
