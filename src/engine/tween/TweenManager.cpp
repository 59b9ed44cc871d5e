/*
 * Keeps shared references to tweens in one list and walks it by index, since callbacks run during
 * a walk may append to it. Update and both forms of Kill raise m_Depth on entry and end with
 * Leave, so calls may nest, for example when a completion callback kills other tweens. A tween
 * that finishes or is killed mid-walk stays in the list as an inactive entry until the outermost
 * call ends, which is why the walks test for it.
 */
#include "engine/tween/TweenManager.h"

#include "engine/Time.h"

#include <algorithm>

namespace Engine {

void TweenManager::Add(TweenCorePtr tween) {
    if (!tween || tween->nested()) return;
    m_Tweens.push_back(std::move(tween));
}

void TweenManager::Update(double scaledDt, double unscaledDt) {
    ++m_Depth;
    // Tweens added by callbacks during this pass sit beyond `count` and wait for the next frame.
    const size_t count = m_Tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // Copies the pointer instead of taking a reference: an Add from a callback may reallocate
        // the vector while this tween is still in use.
        TweenCorePtr tween = m_Tweens[i];
        if (!tween->active() || tween->nested()) continue;
        // Tested before Advance so that no setter writes to a destroyed target; the completion
        // callback is not run.
        if (!tween->TargetAlive()) {
            tween->MarkKilled();
            continue;
        }
        // With a speed of 2, a frame of 0.02 seconds advances the tween by 0.04.
        const double dt = (tween->ignoreTimeScale() ? unscaledDt : scaledDt) * tween->speed();
        tween->Advance(dt);
    }
    Leave();
}

void TweenManager::Tick() {
    Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    ++m_Depth;
    int killed = 0;
    // Unlike in Update, the size is read again at each step, so a matching tween added by a
    // completion callback during this walk is killed and counted too.
    for (size_t i = 0; i < m_Tweens.size(); ++i) {
        TweenCorePtr tween = m_Tweens[i];
        if (tween->target() != target || !tween->active() || tween->nested()) continue;
        Kill(tween, complete);
        ++killed;
    }
    Leave();
    return killed;
}

void TweenManager::Kill(const TweenCorePtr& tween, bool complete) {
    if (!tween || !tween->active() || tween->nested()) return;
    ++m_Depth;
    if (complete) tween->CompleteNow();
    tween->MarkKilled();
    Leave();
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(m_Tweens.begin(), m_Tweens.end(),
                                          [](const TweenCorePtr& t) { return t->active() && !t->nested(); }));
}

void TweenManager::Leave() {
    // Only the outermost call compacts the list, so index walks further up the stack stay valid.
    if (--m_Depth == 0) {
        std::erase_if(m_Tweens, [](const TweenCorePtr& t) { return !t->active() || t->nested(); });
    }
}

} // namespace Engine
