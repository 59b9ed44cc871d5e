#pragma once
// Engine::Time: static access to the running App's frame clock (all zero when no App exists).
#include <cstdint>

namespace Engine {

class Time {
public:
    // Scaled seconds since start (sum of scaled frame deltas).
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void setTimeScale(float scale);
    // Frames begun so far: 0 before the first frame, 1 during the first.
    static std::int64_t frameCount();
};

} // namespace Engine
