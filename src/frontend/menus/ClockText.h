// ClockText: the menus' minutes-and-seconds countdown texts, "<color=white>9:5</color>": both parts plain
// integers without leading zeros, whole hours dropped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// colour: the rich-text colour name; totalSeconds: the time left, whole seconds.
std::string ClockText(std::string_view colour, int64_t totalSeconds);
