/*
 * Turns table cell text into numbers, vectors and flags without throwing on unreadable content.
 * Each numeric parser goes through Number, which trims the cell and checks how it starts, and then
 * through std::from_chars, which must use up the whole remainder. The internal parsers report
 * failure by their return value, and the public functions turn that into 0 or false.
 */
#include "core/utility/UtilityTable.h"

#include <charconv>

namespace Vantrel::Utility::UtilityTable {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The trimmed text with a leading '+' dropped; empty when what follows its one sign cannot start a number.
std::string_view Number(std::string_view text, bool allowPoint) {
    text = Trim(text);
    // std::from_chars does not accept a leading '+', so it is removed here: "+5" goes on as "5".
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars would take a '-' after it as the sign: "+-5" is no number.
        if (!text.empty() && text.front() == '-') return {};
    }
    // Looks at the first character after an optional '-'. A lone "-" is refused, and so are "inf"
    // and "nan", which from_chars would read as floats.
    const std::size_t first = !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() <= first) return {};
    const char c = text[first];
    if (!IsDigit(c) && !(allowPoint && c == '.')) return {};
    return text;
}

template <class I> bool ParseInteger(std::string_view text, I& out) {
    const std::string_view number = Number(text, false);
    if (number.empty()) return false;
    I value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // Trailing characters and overflow both fail: "12a" stops before the 'a', and "3000000000"
    // does not fit an int32. `out` is written only on success.
    if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return false;
    out = value;
    return true;
}

bool ParseFloat(std::string_view text, float& out) {
    const std::string_view number = Number(text, true);
    if (number.empty()) return false;
    float value = 0;
    const auto result =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return false;
    out = value;
    return true;
}

// The float of part `index` of `text` split at `split`, or 0.
float Part(std::string_view text, char split, int index) {
    // Drops one leading part per round. For "1,,3" and index 2 the text shrinks to ",3" and then
    // to "3"; index 1 leaves an empty part, which reads as 0.
    for (int i = 0; i < index; ++i) {
        const std::size_t at = text.find(split);
        if (at == std::string_view::npos) return 0;
        text.remove_prefix(at + 1);
    }
    float value = 0;
    // The result can be ignored because a failed parse leaves `value` at 0. With no further
    // separator, find gives npos and substr takes the rest.
    ParseFloat(text.substr(0, text.find(split)), value);
    return value;
}

} // namespace

Engine::Vec2 String2Vector2(std::string_view pos, char split) {
    if (pos.empty()) return {};
    return {Part(pos, split, 0), Part(pos, split, 1)};
}

Engine::Vec3 String2Vector3(std::string_view pos, char split) {
    if (pos.empty()) return {};
    return {Part(pos, split, 0), Part(pos, split, 1), Part(pos, split, 2)};
}

float String2Float(std::string_view value) {
    float result = 0;
    return ParseFloat(value, result) ? result : 0.0f;
}

std::int32_t String2Int(std::string_view value) {
    std::int32_t result = 0;
    return ParseInteger(value, result) ? result : 0;
}

std::int64_t String2Int64(std::string_view value) {
    std::int64_t result = 0;
    return ParseInteger(value, result) ? result : 0;
}

bool String2Bool(std::string_view value) {
    std::int32_t number = 0;
    // An integer decides at once, so "0" and "-1" are false without reaching the word test.
    if (ParseInteger(value, number)) return number > 0;
    const std::string_view word = Trim(value);
    // The length check keeps the indexing below inside both the word and "true".
    if (word.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        char c = word[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != "true"[i]) return false;
    }
    return true;
}

bool IsConfigStringValid(std::string_view value) {
    // Compared without trimming, so " null" and "nULL" count as valid.
    return !(value.empty() || value == "-1" || value == "null" || value == "Null" || value == "NULL");
}

} // namespace Vantrel::Utility::UtilityTable
