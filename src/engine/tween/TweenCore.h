#pragma once
// The timeline of one tween or sequence: delay, duration, restart loops, ease and completion, independent of
// what is animated. Concrete kinds supply OnStart (capture start values) and Apply (write the eased
// progress).
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore(float duration, Ease ease) : m_Duration(duration < 0.0f ? 0.0f : duration), m_Ease(ease) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings, meant to be given before the first update.
    Ease ease() const { return m_Ease; }
    void SetEase(Ease ease) { m_Ease = ease; }
    void SetDelay(float seconds) { m_Delay = seconds < 0.0f ? 0.0f : seconds; }
    float delay() const { return m_Delay; }
    // Number of restart loops; -1 (or any negative) repeats without end, 0 counts as 1.
    void SetLoops(int loops) { m_Loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops); }
    int loops() const { return m_Loops; }
    void SetIgnoreTimeScale(bool ignore) { m_IgnoreTimeScale = ignore; }
    bool ignoreTimeScale() const { return m_IgnoreTimeScale; }
    void SetSpeed(float speed) { m_Speed = speed < 0.0f ? 0.0f : speed; }
    float speed() const { return m_Speed; }
    void SetTarget(const void* target) { m_Target = target; }
    const void* target() const { return m_Target; }
    // Liveness of what the tween writes to; a tween whose target is gone is dropped without completing.
    void SetAlive(std::function<bool()> alive) { m_Alive = std::move(alive); }
    bool TargetAlive() const { return !m_Alive || m_Alive(); }
    void SetOnComplete(std::function<void()> callback) { m_OnComplete = std::move(callback); }

    float duration() const { return m_Duration; }
    // The time the tween takes inside a sequence: an endless tween plays one loop there.
    double SpanInParent() const;
    bool started() const { return m_Started; }
    bool completed() const { return m_Completed; }
    bool killed() const { return m_Killed; }
    bool nested() const { return m_Nested; }
    bool active() const { return !m_Killed && !m_Completed; }

    // Advances by dt seconds (already scaled by the caller's clock and the tween's speed). Returns true when
    // this step completed the tween; the completion callback has run by then.
    bool Advance(double dt);
    // Jumps to the end (an endless tween to the end of its current loop), runs the completion callback.
    void CompleteNow();
    void MarkKilled() { m_Killed = true; }
    void MarkNested() { m_Nested = true; }

    // Places the tween at time t since its start (delay included) without running callbacks of its own;
    // returns true when t reaches the end. Used by sequences to drive their children.
    bool GotoTime(double t);
    // Back to the values captured at the start, ready to complete again (a restart of the parent's loop).
    // Nothing when never started.
    void Rewind();
    void FireComplete();

protected:
    virtual void OnStart() = 0;
    virtual void Apply(float progress) = 0;
    // A loop has just ended and the next begins (restart); simple tweens need nothing.
    virtual void OnLoopEnd() {}
    // Puts the start values back; by default applies progress 0.
    virtual void OnRewind();
    void SetDuration(float duration) { m_Duration = duration; }

private:
    double m_Elapsed = 0.0;
    float m_Duration;
    float m_Delay = 0.0f;
    int m_Loops = 1;
    Ease m_Ease;
    bool m_IgnoreTimeScale = false;
    float m_Speed = 1.0f;
    const void* m_Target = nullptr;
    std::function<bool()> m_Alive;
    std::function<void()> m_OnComplete;
    int m_LastLoop = 0;
    bool m_Started = false;
    bool m_Completed = false;
    bool m_Killed = false;
    bool m_Nested = false;
};

using TweenCorePtr = std::shared_ptr<TweenCore>;

// Time tolerance: a tween within this many seconds of its end counts as finished (steps of 0.1 s do not add
// up to exactly 1.0).
inline constexpr double kTweenTimeEpsilon = 1e-6;

} // namespace Engine
