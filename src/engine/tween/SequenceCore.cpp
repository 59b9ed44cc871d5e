/*
 * Keeps child tweens and callbacks sorted by start time and plays them by moving one time position
 * over the list. Adding an item may push the end out, and the sequence's duration follows it.
 * During playback Apply turns eased progress into seconds, and Render places every child already
 * reached with GotoTime. Between loops the list is rendered to its end and then rewound.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace Engine {

bool SequenceCore::Append(const TweenCorePtr& tween) {
    const double at = m_End;
    if (!Insert(at, tween)) return false;
    // Remembered only after Insert accepts the child, so a Join after a refused Append still lines
    // up with the last accepted one.
    m_LastAppendAt = at;
    return true;
}

bool SequenceCore::Join(const TweenCorePtr& tween) {
    return Insert(m_LastAppendAt, tween);
}

bool SequenceCore::Insert(double at, const TweenCorePtr& tween) {
    if (!tween || tween.get() == this || tween->nested() || !tween->active()) return false;
    tween->MarkNested();
    const double start = at < 0.0 ? 0.0 : at;
    // The span is read once, here, so later changes to the child's delay or loops do not move the
    // end. A child at 1 s with a 0.5 s delay and two 1 s loops gives 3.5.
    m_End = std::max(m_End, start + tween->SpanInParent());
    Place(Item{start, tween, nullptr, false});
    return true;
}

void SequenceCore::AppendInterval(double seconds) {
    if (seconds > 0.0) m_End += seconds;
    SetDuration(static_cast<float>(m_End));
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    InsertCallback(m_End, std::move(callback));
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!callback) return;
    const double start = at < 0.0 ? 0.0 : at;
    m_End = std::max(m_End, start);
    Place(Item{start, nullptr, std::move(callback), false});
}

void SequenceCore::Place(Item item) {
    // Stable by start time: items at the same time keep the order they were added in.
    auto pos = std::upper_bound(m_Items.begin(), m_Items.end(), item.at,
                                [](double at, const Item& other) { return at < other.at; });
    m_Items.insert(pos, std::move(item));
    SetDuration(static_cast<float>(m_End));
}

void SequenceCore::Apply(float progress) {
    Render(static_cast<double>(progress) * duration());
}

void SequenceCore::Render(double time) {
    if (time < m_LastRender) {
        // Going back (an overshooting ease): children now ahead of the time return to their starts, latest
        // first, before the ones still reached are placed.
        for (size_t i = m_Items.size(); i-- > 0;) {
            const Item& item = m_Items[i];
            if (item.tween && item.tween->started() && time < item.at - kTweenTimeEpsilon)
                item.tween->GotoTime(0.0);
        }
    }
    m_LastRender = time;
    // Index walk: a callback may add items or kill this sequence.
    for (size_t i = 0; i < m_Items.size() && !killed(); ++i) {
        Item& item = m_Items[i];
        if (time < item.at - kTweenTimeEpsilon) continue;
        if (item.callback) {
            if (!item.fired) {
                item.fired = true;
                // Run from a copy: the callback may add items and reallocate m_Items, destroying
                // the stored function in mid-call.
                auto callback = item.callback;
                callback();
            }
            continue;
        }
        TweenCorePtr child = item.tween;
        const double local = std::min(time - item.at, child->SpanInParent());
        if (child->GotoTime(local < 0.0 ? 0.0 : local) && !child->completed()) child->FireComplete();
    }
}

void SequenceCore::OnLoopEnd() {
    // A frame rarely lands exactly on the loop's end, so items near it get their turn here before
    // the rewind.
    Render(duration());
    if (!killed()) RewindChildren();
}

void SequenceCore::OnRewind() {
    RewindChildren();
}

void SequenceCore::RewindChildren() {
    m_LastRender = 0.0;
    // Latest first, so when two children animate the same value, the earlier one's start is
    // written last and stands.
    for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it) {
        it->fired = false;
        if (it->tween) it->tween->Rewind();
    }
}

} // namespace Engine
