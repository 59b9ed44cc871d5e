/*
 * Draws a table of random offsets at construction, then walks it by progress and adds the
 * interpolated offset to the value captured in OnStart. Later loops replay the same path, since
 * nothing is drawn after construction.
 */
#include "engine/tween/ShakeCore.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ShakeCore::ShakeCore(std::function<Vec3()> get, std::function<void(const Vec3&)> set, float seconds,
                     const ShakeSettings& settings, std::mt19937& random)
    : TweenCore(seconds, Ease::Linear), m_Get(std::move(get)), m_Set(std::move(set)), m_Settings(settings) {
    m_Settings.vibrato = std::max(1, m_Settings.vibrato);
    m_Settings.randomness = std::clamp(m_Settings.randomness, 0.0f, 180.0f);
    // At least two steps, so one waypoint lies between the zero ends. Vibrato 10 over 0.5 s gives
    // 5 steps and 6 entries.
    const int steps = std::max(2, static_cast<int>(std::lround(m_Settings.vibrato * seconds)));
    std::uniform_real_distribution<float> spread(-m_Settings.randomness, m_Settings.randomness);
    std::uniform_real_distribution<float> depth(-1.0f, 1.0f);
    std::uniform_real_distribution<float> start(0.0f, 360.0f);
    m_Offsets.assign(static_cast<size_t>(steps) + 1, Vec3::zero());
    float angle = start(random);
    for (int i = 1; i < steps; ++i) {
        const float fade = m_Settings.fadeOut ? 1.0f - static_cast<float>(i) / steps : 1.0f;
        const float radians = angle * kDeg2Rad;
        m_Offsets[i] = Vec3(std::cos(radians) * m_Settings.strength.x * fade,
                            std::sin(radians) * m_Settings.strength.y * fade,
                            depth(random) * m_Settings.strength.z * fade);
        // Half a turn plus the spread; with randomness 0 the offsets alternate along one line.
        angle += 180.0f + spread(random);
    }
}

void ShakeCore::OnStart() {
    m_Start = m_Get();
}

void ShakeCore::Apply(float progress) {
    const int steps = static_cast<int>(m_Offsets.size()) - 1;
    const float at = std::clamp(progress, 0.0f, 1.0f) * steps;
    // At progress 1 `at` equals steps, and without the cap index + 1 would run past the table.
    const int index = std::min(static_cast<int>(at), steps - 1);
    const Vec3 offset = Vec3::LerpUnclamped(m_Offsets[index], m_Offsets[index + 1], at - index);
    Vec3 value = m_Start + offset;
    if (m_Settings.snapping) value = Vec3(std::round(value.x), std::round(value.y), std::round(value.z));
    // The end writes the start value itself, unrounded even when snapping.
    m_Set(progress >= 1.0f ? m_Start : value);
}

} // namespace Engine
