/*
 * Formats seconds as a coloured clock text and parses table texts into whole seconds, keeping no
 * state.
 */
#include "minigames/drawline/CountDown.h"

#include "core/Format.h"

#include <charconv>

namespace CountDown {

std::string Text(int secondsLeft, int redAt) {
    // The % 60 on the minutes drops whole hours: 3725 seconds give 62 % 60 = 2 minutes and 5
    // seconds, shown as 2:05.
    const int minutes = secondsLeft / 60 % 60;
    const int seconds = secondsLeft % 60;
    const char* colour = secondsLeft > redAt ? "white" : "red";
    return Vantrel::Format(seconds <= 9 ? "<color={2}>{0}:0{1}</color>" : "<color={2}>{0}:{1}</color>",
                           minutes, seconds, colour);
}

std::optional<int> WholeSeconds(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole trimmed text: " 45 " gives 45, while "4.5" stops at the point
    // and gives none.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

} // namespace CountDown
