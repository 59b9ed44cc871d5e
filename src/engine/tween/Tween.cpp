/*
 * Forwards chained settings from lightweight handles to the core they share, and skips the call
 * when the handle is empty. Sequence wraps the inherited setters so that a chain keeps its type
 * and can go on with Append or Join. Kill differs from the rest in going through the manager when
 * one can be found.
 */
#include "engine/tween/Tween.h"

#include "engine/assets/AppService.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

Tween& Tween::SetEase(Ease ease) {
    if (m_Core) m_Core->SetEase(ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (m_Core) m_Core->SetDelay(seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops) {
    if (m_Core) m_Core->SetLoops(loops);
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (m_Core) m_Core->SetIgnoreTimeScale(ignore);
    return *this;
}

Tween& Tween::SetSpeed(float speed) {
    if (m_Core) m_Core->SetSpeed(speed);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (m_Core) m_Core->SetTarget(target);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (m_Core) m_Core->SetOnComplete(std::move(callback));
    return *this;
}

// Without a manager the core is just flagged: `complete` is ignored and no completion callback
// runs.
void Tween::Kill(bool complete) {
    if (!m_Core) return;
    // After its App has gone there is nothing left to run the tween.
    if (auto manager = FindAppService<TweenManager>())
        manager->Kill(m_Core, complete);
    else
        m_Core->MarkKilled();
}

// Accepting only a SequenceCore is what the unchecked cast in sequence() relies on.
Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {
}

Sequence& Sequence::Append(const Tween& tween) {
    // The result is dropped, so a refused child, such as an empty handle's null core, leaves the
    // timeline unchanged and the chain goes on.
    if (m_Core) sequence()->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // With nothing appended yet, the child starts at 0.
    if (m_Core) sequence()->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (m_Core) sequence()->Insert(at, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (m_Core) sequence()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (m_Core) sequence()->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    // A time past the end lengthens the sequence: 3 in a 2 s timeline makes it 3 s.
    if (m_Core) sequence()->InsertCallback(at, std::move(callback));
    return *this;
}

Sequence& Sequence::SetEase(Ease ease) {
    // The qualifier matters: a plain SetEase would call this function again without end.
    Tween::SetEase(ease);
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return *this;
}

Sequence& Sequence::SetLoops(int loops) {
    Tween::SetLoops(loops);
    return *this;
}

Sequence& Sequence::SetIgnoreTimeScale(bool ignore) {
    Tween::SetIgnoreTimeScale(ignore);
    return *this;
}

Sequence& Sequence::SetSpeed(float speed) {
    Tween::SetSpeed(speed);
    return *this;
}

Sequence& Sequence::SetTarget(const void* target) {
    Tween::SetTarget(target);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}

} // namespace Engine
