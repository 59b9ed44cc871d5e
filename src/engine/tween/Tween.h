#pragma once
// Handles to running tweens and sequences. Copies share one tween; a default handle refers to nothing and
// every call on it does nothing. Settings chain: Tweens::LocalMove(t, to,
// 1).SetEase(Ease::OutBack).OnComplete(f).
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>

namespace Engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(TweenCorePtr core) : m_Core(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Restart loops: each loop plays again from the start values; -1 loops without end.
    Tween& SetLoops(int loops);
    // true: runs on the real clock, unaffected by the time scale (also while it is 0).
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // The tween's own speed factor on top of its clock; 0 holds it where it is.
    Tween& SetSpeed(float speed);
    // What kill-by-target matches; the animated component by default.
    Tween& SetTarget(const void* target);
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween; with `complete` it first jumps to its end and runs its completion callback.
    void Kill(bool complete = false);

    bool IsActive() const { return m_Core && m_Core->active(); }
    explicit operator bool() const { return static_cast<bool>(m_Core); }

    const TweenCorePtr& core() const { return m_Core; }

protected:
    TweenCorePtr m_Core;
};

// A timeline of tweens, intervals and callbacks played as one tween (linear ease by default).
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core);

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the last appended tween.
    Sequence& Join(const Tween& tween);
    // At a time from the sequence's start.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    Sequence& SetEase(Ease ease);
    Sequence& SetDelay(float seconds);
    Sequence& SetLoops(int loops);
    Sequence& SetIgnoreTimeScale(bool ignore = true);
    Sequence& SetSpeed(float speed);
    Sequence& SetTarget(const void* target);
    Sequence& OnComplete(std::function<void()> callback);

private:
    SequenceCore* sequence() const { return static_cast<SequenceCore*>(m_Core.get()); }
};

} // namespace Engine
