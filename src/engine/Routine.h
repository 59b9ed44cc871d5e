#pragma once
// Routine: a coroutine spread over frames, resumed by the App once per frame (after the update pass).
// Inside one: co_await NextFrame{}, WaitForSeconds{s} (scaled time), WaitForSecondsRealtime{s}, WaitUntil{f},
// WaitWhile{f}, any object with isDone() (by reference or shared_ptr), or another Routine (runs nested).
// A suspension never resumes in the frame it began. Started with StartRoutine(owner, routine): the first step
// runs at once; the routine is dropped when its owner is destroyed. An exception ends it and is logged.
#include "engine/Object.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

struct NextFrame {};
struct WaitForSeconds {
    double seconds = 0.0;
};
struct WaitForSecondsRealtime {
    double seconds = 0.0;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

template <class T>
concept DoneQueryable = requires(const T& t) {
    { t.isDone() } -> std::convertible_to<bool>;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // Null while runnable; otherwise true once the wait is over.
        std::function<bool()> ready;
        std::int64_t suspendedFrame = 0;
        Handle child;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(WaitForSecondsRealtime wait);
        std::suspend_always await_transform(WaitUntil wait);
        std::suspend_always await_transform(WaitWhile wait);
        template <DoneQueryable T> std::suspend_always await_transform(T& request) {
            const T* p = &request;
            return Wait([p] { return static_cast<bool>(p->isDone()); });
        }
        template <DoneQueryable T> std::suspend_always await_transform(const std::shared_ptr<T>& request) {
            std::shared_ptr<T> keep = request;
            return Wait([keep] { return !keep || static_cast<bool>(keep->isDone()); });
        }
        // Runs the nested routine's first step at once; the parent continues when it ends.
        struct NestedAwaiter {
            promise_type* parent;
            Handle child;
            bool await_ready();
            void await_suspend(std::coroutine_handle<>) noexcept {}
            void await_resume();
        };
        NestedAwaiter await_transform(Routine nested);

    private:
        std::suspend_always Wait(std::function<bool()> ready);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(m_Handle); }
    bool done() const { return !m_Handle || m_Handle.done(); }

    // Host side: runs one step when the routine's wait is over (or it has not started). Returns false once
    // the routine has ended. An exception thrown inside it is rethrown from here.
    bool Tick(std::int64_t frame);
    // Runs the first step (the start of the routine up to its first suspension).
    bool Begin(std::int64_t frame);

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}
    static bool StepHandle(Handle handle, std::int64_t frame);

    Handle m_Handle;
};

using RoutineId = std::uint64_t;

// Starts a routine owned by an object (a GameObject or a Component); 0 when there is no App or no routine.
RoutineId StartRoutine(Object* owner, Routine routine);
// Stops it now (the coroutine frame is released); false when it had already ended.
bool StopRoutine(RoutineId id);
// Stops every routine of the owner.
void StopAllRoutines(const Object* owner);

} // namespace Engine
