#pragma once
// A position shake: the value jumps between random offsets around its start (vibrato offsets per second, each
// turned from the last by 180 degrees give or take `randomness`), shrinking when fading out, and ends exactly
// at the start value.
#include "engine/Math.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <random>
#include <vector>

namespace Engine {

struct ShakeSettings {
    Vec3 strength{1.0f, 1.0f, 0.0f};
    int vibrato = 10;
    float randomness = 90.0f; // degrees, 0..180
    bool snapping = false;
    bool fadeOut = true;
};

class ShakeCore final : public TweenCore {
public:
    // The offsets are drawn from `random` here, at creation.
    ShakeCore(std::function<Vec3()> get, std::function<void(const Vec3&)> set, float duration,
              const ShakeSettings& settings, std::mt19937& random);

protected:
    void OnStart() override;
    void Apply(float progress) override;

private:
    std::function<Vec3()> m_Get;
    std::function<void(const Vec3&)> m_Set;
    ShakeSettings m_Settings;
    Vec3 m_Start;
    std::vector<Vec3> m_Offsets; // waypoints at equal time steps; first and last are zero
};

} // namespace Engine
