#include "frontend/menus/ClockText.h"

#include "core/Format.h"

std::string ClockText(std::string_view colour, int64_t totalSeconds) {
    // The parts of a time span: the sign stays on both, as a negative span's parts do.
    const int64_t minutes = totalSeconds / 60 % 60;
    const int64_t seconds = totalSeconds % 60;
    return Vantrel::Format("<color={0}>{1}:{2}</color>", std::string(colour), minutes, seconds);
}
