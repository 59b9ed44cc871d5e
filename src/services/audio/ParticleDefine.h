// Particle effect names the program plays itself.
#pragma once

#include <string_view>

struct ParticleDefine {
    static constexpr std::string_view GameOverStar = "GameOverStar";
};
