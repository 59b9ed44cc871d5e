/*
 * Turns waits inside a coroutine into conditions polled by frame. Wait stores a predicate and the
 * current frame in the promise; Tick calls StepHandle, which resumes the coroutine once a later
 * frame finds the predicate true. A nested routine hangs off its parent's promise as child, so
 * ticking the outermost one steps the innermost first.
 */
#include "engine/Routine.h"

#include "engine/App.h"
#include "engine/RoutineRunner.h"

namespace Engine {
namespace {

std::int64_t CurrentFrame() {
    return App::Instance() ? App::Instance()->clock().frameCount() : 0;
}

} // namespace

std::suspend_always Routine::promise_type::Wait(std::function<bool()> readyFn) {
    ready = std::move(readyFn);
    suspendedFrame = CurrentFrame();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return Wait([] { return true; });
}

// The deadline is fixed at the co_await and polled per tick, so a wait of 0 seconds still lasts
// until a later frame.
std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
    const double until = (App::Instance() ? App::Instance()->clock().time() : 0.0) + wait.seconds;
    return Wait([until] { return App::Instance() && App::Instance()->clock().time() >= until; });
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    const double until =
        (App::Instance() ? App::Instance()->clock().realtimeSinceStartup() : 0.0) + wait.seconds;
    return Wait(
        [until] { return App::Instance() && App::Instance()->clock().realtimeSinceStartup() >= until; });
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil wait) {
    // An empty predicate ends the wait, because calling one would throw.
    return Wait([f = std::move(wait.predicate)] { return !f || f(); });
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile wait) {
    return Wait([f = std::move(wait.predicate)] { return !f || !f(); });
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine nested) {
    // Taking the handle out stops the parameter's destructor from destroying the coroutine;
    // await_resume destroys it instead.
    return NestedAwaiter{this, std::exchange(nested.m_Handle, {})};
}

// A child that finishes in its first step does not suspend the parent, which goes on in the same
// frame.
bool Routine::promise_type::NestedAwaiter::await_ready() {
    if (!child) return true;
    StepHandle(child, CurrentFrame());
    if (child.done()) return true;
    parent->child = child;
    parent->ready = nullptr;
    return false;
}

void Routine::promise_type::NestedAwaiter::await_resume() {
    // Cleared before the child is destroyed, or StepHandle would step a dead frame.
    if (parent->child) parent->child = {};
    if (!child) return;
    // The exception lives in the child's promise, so it is copied out before destroy, then
    // rethrown at the parent's co_await.
    std::exception_ptr error = child.promise().exception;
    child.destroy();
    child = {};
    if (error) std::rethrow_exception(error);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_Handle) m_Handle.destroy();
        m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

bool Routine::StepHandle(Handle handle, std::int64_t frame) {
    promise_type& p = handle.promise();
    if (p.child) {
        StepHandle(p.child, frame);
        if (!p.child.done()) return true;
        handle.resume(); // the nested awaiter collects the child
        return !handle.done();
    }
    if (p.ready) {
        // After a suspension in frame 10, the predicate is first called in frame 11.
        if (frame <= p.suspendedFrame || !p.ready()) return true;
        // Must be cleared before resume, since the next co_await may store a new predicate during
        // it.
        p.ready = nullptr;
    }
    handle.resume();
    return !handle.done();
}

bool Routine::Begin(std::int64_t frame) {
    if (!m_Handle || m_Handle.done()) return false;
    m_Handle.promise().ready = nullptr;
    return Tick(frame);
}

// Exceptions that escape the coroutine body are held in the promise during resume and surface here
// once the routine is done.
bool Routine::Tick(std::int64_t frame) {
    if (!m_Handle || m_Handle.done()) return false;
    StepHandle(m_Handle, frame);
    if (m_Handle.done() && m_Handle.promise().exception) {
        std::exception_ptr error = std::exchange(m_Handle.promise().exception, nullptr);
        std::rethrow_exception(error);
    }
    return !m_Handle.done();
}

RoutineId StartRoutine(Object* owner, Routine routine) {
    App* app = App::Instance();
    if (!app || !routine.valid()) return 0;
    return app->routines().Start(owner, std::move(routine), app->clock().frameCount());
}

bool StopRoutine(RoutineId id) {
    App* app = App::Instance();
    return app && app->routines().Stop(id);
}

void StopAllRoutines(const Object* owner) {
    if (App* app = App::Instance()) app->routines().StopAll(owner);
}

} // namespace Engine
