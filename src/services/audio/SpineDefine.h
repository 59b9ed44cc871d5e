// Skeletal animation names the program plays itself.
#pragma once

#include <string_view>

struct SpineDefine {
    // The animation of a found item.
    static constexpr std::string_view FindedSpine = "FindedSpine";
    static constexpr std::string_view StarExplosion = "StarExplosion";
};
