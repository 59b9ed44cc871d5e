#pragma once
// The draw-line countdown's texts and the table values it reads.
#include <optional>
#include <string>
#include <string_view>

namespace CountDown {

// "<color=white>M:SS</color>" for the seconds left (minutes of the hour, unpadded; seconds padded), red at or
// below `redAt` seconds.
std::string Text(int secondsLeft, int redAt);

// A table value of whole seconds: an empty text is 0; a whole decimal number (spaces around it allowed) is
// its value; anything else is none.
std::optional<int> WholeSeconds(std::string_view text);

} // namespace CountDown
