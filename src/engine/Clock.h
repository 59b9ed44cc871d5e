#pragma once
// The frame clock behind Engine::Time: scaled and unscaled time, deltas, time scale and frame count.
// In manual mode every frame advances by exactly the delta it is given, so tests are deterministic.
#include <chrono>
#include <cstdint>

namespace Engine {

class Clock {
public:
    explicit Clock(bool manual);

    bool manual() const { return m_Manual; }

    // Starts a new frame: advances by dt seconds (manual mode) or by the real time since the last frame.
    void BeginFrame(double manualDt);

    double time() const { return m_Time; }
    double unscaledTime() const { return m_UnscaledTime; }
    // Real seconds since the clock was made; in manual mode the sum of the stepped deltas.
    double realtimeSinceStartup() const;
    float deltaTime() const { return m_DeltaTime; }
    float unscaledDeltaTime() const { return m_UnscaledDeltaTime; }
    float timeScale() const { return m_TimeScale; }
    // Negative scales count as 0.
    void setTimeScale(float scale) { m_TimeScale = scale < 0.0f ? 0.0f : scale; }
    std::int64_t frameCount() const { return m_FrameCount; }

private:
    using SteadyClock = std::chrono::steady_clock;

    bool m_Manual;
    SteadyClock::time_point m_Start;
    SteadyClock::time_point m_LastFrame;
    double m_Time = 0.0;
    double m_UnscaledTime = 0.0;
    float m_DeltaTime = 0.0f;
    float m_UnscaledDeltaTime = 0.0f;
    float m_TimeScale = 1.0f;
    std::int64_t m_FrameCount = 0;
};

} // namespace Engine
