#pragma once
// Runs every live top-level tween once per frame, in creation order, on the scaled or the real clock.
#include "engine/tween/TweenCore.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Engine {

class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Starts running the tween from the next Update. A tween added during an Update waits for the next one.
    void Add(TweenCorePtr tween);

    // One frame: scaled tweens advance by scaledDt, those that ignore the time scale by unscaledDt, each
    // times its own speed. Completion callbacks run as their tweens finish, so in creation order.
    void Update(double scaledDt, double unscaledDt);
    // Update with the running App's frame deltas (once per frame, from the App's frame callbacks).
    void Tick();

    // Kills the top-level tweens whose target is `target`; with `complete` each first jumps to its end and
    // runs its completion callback (in creation order). Returns how many were killed.
    int Kill(const void* target, bool complete = false);
    void Kill(const TweenCorePtr& tween, bool complete = false);

    // Tweens still running (not completed, not killed), sequence children not counted.
    int ActiveCount() const;

    Ease defaultEase() const { return m_DefaultEase; }
    void SetDefaultEase(Ease ease) { m_DefaultEase = ease; }

    // Random source of shakes; reseeding makes shakes repeat exactly.
    std::mt19937& random() { return m_Random; }
    void SetRandomSeed(uint32_t seed) { m_Random.seed(seed); }

private:
    void Leave();

    std::vector<TweenCorePtr> m_Tweens;
    Ease m_DefaultEase = Ease::OutQuad;
    std::mt19937 m_Random{12345u};
    int m_Depth = 0;
};

} // namespace Engine
