/*
 * Turns the raw text of table cells into lists, numbers and required strings. Splitting accepts
 * any text, a bad number gives an empty result for the caller to judge, and a missing required
 * text throws.
 */
#include "services/config/ConfigCells.h"

#include "services/config/ConfigErrors.h"

#include <charconv>

namespace Vantrel::ConfigCells {

namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> entries;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // The rest after the last separator is an entry even when empty: "a;" gives "a" and
            // "".
            entries.emplace_back(text.substr(start));
            return entries;
        }
        entries.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::optional<int32_t> ParseInt32(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A digit must follow the sign, because from_chars takes a minus of its own and would let
    // "+-5" through.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // The 64-bit magnitude leaves room for 2147483648, which fits an int32 only once negated;
    // without the minus it is rejected.
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

const std::string& Required(const std::optional<std::string>& text, std::string_view rowClass, int32_t id,
                            std::string_view column) {
    // An empty text counts as present; only an absent one throws.
    if (!text)
        throw ConfigDataError(std::string(rowClass) + " " + std::to_string(id) + ": column " +
                              std::string(column) + " is missing");
    return *text;
}

} // namespace Vantrel::ConfigCells
