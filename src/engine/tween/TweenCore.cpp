/*
 * Maps time to a loop index and eased progress, then calls the hooks in order: OnStart once,
 * OnLoopEnd for each loop passed, then Apply. Advance accumulates time and fires completion
 * itself, whereas a sequence passes its children absolute times through GotoTime and fires their
 * completion separately.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>

namespace Engine {

double TweenCore::SpanInParent() const {
    const int loops = m_Loops < 0 ? 1 : m_Loops;
    return static_cast<double>(m_Delay) + static_cast<double>(m_Duration) * loops;
}

bool TweenCore::GotoTime(double t) {
    // Start values are thus captured when the delay ends. Once started, an earlier time counts as
    // local time 0.
    if (!m_Started && t < m_Delay - kTweenTimeEpsilon) return false;
    const double local = t - m_Delay < 0.0 ? 0.0 : t - m_Delay;
    bool end = false;
    float progress = 1.0f;
    int loopIndex = m_LastLoop;
    if (m_Duration <= 0.0f) {
        end = m_Loops > 0;
    } else if (m_Loops > 0 && local >= static_cast<double>(m_Duration) * m_Loops - kTweenTimeEpsilon) {
        end = true;
        loopIndex = m_Loops - 1;
    } else {
        // With duration 1, a local time of 2.9999999 counts as loop 3, and the slightly negative
        // remainder becomes 0.
        const double loop = std::floor((local + kTweenTimeEpsilon) / m_Duration);
        const double within = local - loop * m_Duration;
        progress = static_cast<float>(within <= 0.0 ? 0.0 : within / m_Duration);
        loopIndex = static_cast<int>(loop);
    }
    if (m_Killed || !TargetAlive()) return end;
    if (!m_Started) {
        m_Started = true;
        OnStart();
    }
    // A long step catches up: going from loop 0 to 2 makes two calls.
    for (; m_LastLoop < loopIndex && !m_Killed; ++m_LastLoop)
        OnLoopEnd();
    if (m_Killed) return end;
    Apply(EvaluateEase(m_Ease, progress));
    return end;
}

bool TweenCore::Advance(double dt) {
    if (!active()) return false;
    // A held clock (time scale 0, speed 0) leaves a running tween's values alone.
    if (dt <= 0.0 && m_Started) return false;
    m_Elapsed += dt;
    if (!GotoTime(m_Elapsed) || m_Killed) return false;
    FireComplete();
    return true;
}

void TweenCore::CompleteNow() {
    if (!active()) return;
    if (TargetAlive()) {
        if (!m_Started) {
            m_Started = true;
            OnStart();
        }
        Apply(1.0f);
    }
    FireComplete();
}

void TweenCore::Rewind() {
    if (!m_Started) return;
    m_LastLoop = 0;
    m_Completed = false;
    if (TargetAlive()) OnRewind();
}

void TweenCore::OnRewind() {
    Apply(EvaluateEase(m_Ease, 0.0f));
}

void TweenCore::FireComplete() {
    if (m_Completed) return;
    // Set before the callback, so completing again from inside it does nothing.
    m_Completed = true;
    if (m_OnComplete) {
        auto keep = shared_from_this();
        auto callback = m_OnComplete;
        callback();
    }
}

} // namespace Engine
