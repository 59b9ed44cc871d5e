/*
 * Each BeginFrame takes one delta, given or measured, and adds it to unscaled time and, multiplied
 * by the time scale, to scaled time.
 */
#include "engine/Clock.h"

namespace Engine {

Clock::Clock(bool manual) : m_Manual(manual), m_Start(SteadyClock::now()), m_LastFrame(m_Start) {
}

void Clock::BeginFrame(double manualDt) {
    double dt;
    if (m_Manual) {
        dt = manualDt < 0.0 ? 0.0 : manualDt;
    } else {
        auto now = SteadyClock::now();
        // The first frame counts as 0, so time spent between construction and that frame stays out
        // of m_Time.
        dt = m_FrameCount == 0 ? 0.0 : std::chrono::duration<double>(now - m_LastFrame).count();
        m_LastFrame = now;
    }
    ++m_FrameCount;
    m_UnscaledDeltaTime = static_cast<float>(dt);
    m_DeltaTime = static_cast<float>(dt * m_TimeScale);
    m_UnscaledTime += dt;
    m_Time += dt * m_TimeScale;
}

double Clock::realtimeSinceStartup() const {
    if (m_Manual) return m_UnscaledTime;
    return std::chrono::duration<double>(SteadyClock::now() - m_Start).count();
}

} // namespace Engine
