// VTask and VTask<T>: pooled, single-completion awaitable tasks for resumable routines (C++20 coroutines) on
// the main thread. A routine returning VTask runs its first step inside the caller's call; completing a task
// resumes its one awaiter at once, inside the completing call (SetResult returns after the awaiter has run up
// to its next suspension or its end). Reading the outcome (GetResult, or the end of a co_await) hands a
// pooled task back to its pool, so a task is awaited once and not kept afterwards.
//
//     VTask<int> LoadCount() { co_await LoadTables(); co_return Count(); }
//     VTask<> Start() { int n = co_await LoadCount(); ... }
//
// A task whose routine never resumes keeps that routine alive; every awaited task must complete.
#pragma once

#include "core/utility/Exceptions.h"

#include <coroutine>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace Vantrel {

enum class AwaiterStatus : std::uint8_t { Pending = 0, Succeeded = 1, Faulted = 2 };

template <class T = void> class VTask;

// Shared by every task type.
class VTaskBase {
public:
    // Receives the errors of fire-and-forget work; while it is empty they are logged at error level.
    static inline std::function<void(std::exception_ptr)> ExceptionHandler;

    // Passes `error` to ExceptionHandler, or to the log when there is none (or the handler itself throws).
    static void ReportException(std::exception_ptr error) noexcept;

    // Idle tasks a pool may hold; recycling one more empties that pool.
    static constexpr std::size_t kMaxIdle = 1000;
};

// The routine type of fire-and-forget work: complete at once, never awaited; an error ending the routine goes
// to VTask::ExceptionHandler.
struct VVoid {
    struct promise_type;
    bool IsCompleted() const { return true; }
    void OnCompleted(const std::function<void()>&) const {}
};

// An awaitable that is always complete (awaiting it never suspends and yields nothing); also a routine type
// whose errors go to VTask::ExceptionHandler.
struct VTaskCompleted {
    struct promise_type;
    VTaskCompleted GetAwaiter() const { return {}; }
    bool IsCompleted() const { return true; }
    void OnCompleted(const std::function<void()>&) const {}
    void GetResult() const {}
    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

// The builders that bind routines to what they return.
struct AsyncVVoidMethodBuilder {
    VVoid get_return_object() noexcept { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { VTaskBase::ReportException(std::current_exception()); }
};

struct AsyncVTaskCompletedMethodBuilder {
    VTaskCompleted get_return_object() noexcept { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { VTaskBase::ReportException(std::current_exception()); }
};

struct VVoid::promise_type : AsyncVVoidMethodBuilder {};
struct VTaskCompleted::promise_type : AsyncVTaskCompletedMethodBuilder {};

template <class T = void> struct VTaskMethodBuilder;

namespace VTaskDetail {

// What runs when a task completes: an awaiting routine, or a plain action.
class Continuation {
public:
    Continuation() = default;
    explicit Continuation(std::coroutine_handle<> routine) : m_Routine(routine) {}
    explicit Continuation(std::function<void()> action) : m_Action(std::move(action)) {}

    explicit operator bool() const { return m_Routine || m_Action; }
    void Run();

private:
    std::coroutine_handle<> m_Routine;
    std::function<void()> m_Action;
};

// Called by a finished routine whose completion raised an error (a continuation threw): the error leaves the
// call that resumed the routine, or goes to ExceptionHandler when the routine was resumed from elsewhere.
void RaiseFromFinish(void* frame, std::exception_ptr error) noexcept;

template <class T> struct Result { std::optional<T> value; };
template <> struct Result<void> {};

template <class T> struct Core : Result<T> {
    int refs = 0;
    bool fromPool = false;
    AwaiterStatus state = AwaiterStatus::Pending;
    Continuation callback;
    std::exception_ptr error;
};

// Reference-counted handle to a Core; the parts common to VTask and VTask<T>.
template <class T> class Handle : public VTaskBase {
public:
    Handle() = default;
    Handle(const Handle& other) : m_Core(other.m_Core) {
        if (m_Core) ++m_Core->refs;
    }
    Handle(Handle&& other) noexcept : m_Core(std::exchange(other.m_Core, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(m_Core, other.m_Core);
        return *this;
    }
    ~Handle() { Release(m_Core); }

    bool IsCompleted() const { return Require()->state != AwaiterStatus::Pending; }
    AwaiterStatus state() const { return Require()->state; }
    bool fromPool() const { return Require()->fromPool; }

    // Pending: `action` becomes the continuation, replacing any earlier one. Complete: it runs at once.
    void OnCompleted(std::function<void()> action) {
        Core<T>* core = Require();
        if (core->state == AwaiterStatus::Pending)
            core->callback = Continuation(std::move(action));
        else if (action)
            action();
    }
    void UnsafeOnCompleted(std::function<void()> action) { OnCompleted(std::move(action)); }

    void SetException(std::exception_ptr error) {
        Complete([&](Core<T>& core) {
            core.state = AwaiterStatus::Faulted;
            core.error = std::move(error);
        });
    }
    template <class E>
    requires std::derived_from<E, std::exception>
    void SetException(E error) { SetException(std::make_exception_ptr(std::move(error))); }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> routine) { Require()->callback = Continuation(routine); }

    // Same task object.
    friend bool operator==(const Handle& a, const Handle& b) { return a.m_Core == b.m_Core; }
    explicit operator bool() const { return m_Core != nullptr; }

    // Idle tasks of this type waiting in the pool.
    static std::size_t IdleCount() { return Pool().items.size(); }

protected:
    explicit Handle(Core<T>* core) : m_Core(core) { ++m_Core->refs; }

    static Core<T>* Take(bool fromPool) {
        auto& idle = Pool().items;
        if (fromPool && !idle.empty()) {
            Core<T>* core = idle.front();
            idle.pop_front();
            --core->refs;
            return core;
        }
        auto* core = new Core<T>();
        core->fromPool = fromPool;
        return core;
    }

    Core<T>* Require() const {
        if (m_Core == nullptr) throw NullReferenceException("VTask has no task");
        return m_Core;
    }

    template <class Store> void Complete(Store store) {
        Core<T>* core = Require();
        if (core->state != AwaiterStatus::Pending)
            throw InvalidOperationException("TaskT_TransitionToFinal_AlreadyCompleted");
        Continuation next = std::exchange(core->callback, Continuation());
        store(*core);
        if (next) next.Run();
    }

    // Takes the captured error out and recycles; the caller rethrows it.
    std::exception_ptr TakeError(Core<T>* core) {
        std::exception_ptr error = std::exchange(core->error, nullptr);
        Recycle(core);
        return error;
    }

    static void Recycle(Core<T>* core) {
        if (!core->fromPool) return;
        core->state = AwaiterStatus::Pending;
        core->callback = Continuation();
        core->error = nullptr;
        if constexpr (!std::is_void_v<T>) core->value.reset();
        auto& idle = Pool().items;
        ++core->refs;
        idle.push_back(core);
        if (idle.size() > kMaxIdle) {
            for (Core<T>* dropped : idle)
                Release(dropped);
            idle.clear();
        }
    }

    static void Release(Core<T>* core) {
        if (core != nullptr && --core->refs == 0) delete core;
    }

    Core<T>* m_Core = nullptr;

private:
    struct IdleTasks {
        std::deque<Core<T>*> items;
        ~IdleTasks() {
            for (Core<T>* core : items)
                Release(core);
        }
    };
    static IdleTasks& Pool() {
        static IdleTasks pool;
        return pool;
    }
};

} // namespace VTaskDetail

// A task with a result of type T.
template <class T> class VTask : public VTaskDetail::Handle<T> {
    using Base = VTaskDetail::Handle<T>;

public:
    using promise_type = VTaskMethodBuilder<T>;

    VTask() = default;

    // fromPool false: a new task that never returns to the pool. True: the oldest idle task, or a new pooled
    // one.
    static VTask Create(bool fromPool) { return VTask(Base::Take(fromPool)); }
    static VTaskCompleted CompletedTask() { return {}; }

    VTask& GetAwaiter() { return *this; }

    template <class U> void SetResult(U&& result) {
        Base::Complete([&](VTaskDetail::Core<T>& core) {
            core.state = AwaiterStatus::Succeeded;
            core.value.emplace(std::forward<U>(result));
        });
    }

    // The value, or the captured error rethrown; hands the task back to its pool.
    T GetResult() {
        VTaskDetail::Core<T>* core = Base::Require();
        switch (core->state) {
        case AwaiterStatus::Succeeded: {
            T value = std::move(*core->value);
            Base::Recycle(core);
            return value;
        }
        case AwaiterStatus::Faulted:
            std::rethrow_exception(Base::TakeError(core));
        case AwaiterStatus::Pending:
            break;
        }
        throw NotSupportedException(
            "VTask<T> does not allow call GetResult directly when task not completed. "
            "Please use 'await'.");
    }
    T await_resume() { return GetResult(); }

    // Reads the outcome when the task completes, so that a fault goes to ExceptionHandler.
    void Observe() { ObserveRoutine(*this); }

private:
    explicit VTask(VTaskDetail::Core<T>* core) : Base(core) {}
    static VVoid ObserveRoutine(VTask task) { static_cast<void>(co_await task); }
};

// A task without a result.
template <> class VTask<void> : public VTaskDetail::Handle<void> {
    using Base = VTaskDetail::Handle<void>;

public:
    using promise_type = VTaskMethodBuilder<void>;

    VTask() = default;

    static VTask Create(bool fromPool) { return VTask(Base::Take(fromPool)); }
    static VTaskCompleted CompletedTask() { return {}; }

    VTask& GetAwaiter() { return *this; }

    void SetResult() {
        Base::Complete([](VTaskDetail::Core<void>& core) { core.state = AwaiterStatus::Succeeded; });
    }

    void GetResult() {
        VTaskDetail::Core<void>* core = Base::Require();
        switch (core->state) {
        case AwaiterStatus::Succeeded:
            Base::Recycle(core);
            return;
        case AwaiterStatus::Faulted:
            std::rethrow_exception(Base::TakeError(core));
        case AwaiterStatus::Pending:
            break;
        }
        throw NotSupportedException(
            "VTask does not allow call GetResult directly when task not completed. Please use 'await'.");
    }
    void await_resume() { GetResult(); }

    void Observe() { ObserveRoutine(*this); }

private:
    explicit VTask(VTaskDetail::Core<void>* core) : Base(core) {}
    static VVoid ObserveRoutine(VTask task) { co_await task; }
};

namespace VTaskDetail {

template <class T> struct Outcome {
    std::optional<T> value;
    template <class U> void return_value(U&& result) { value.emplace(std::forward<U>(result)); }
};
template <> struct Outcome<void> {
    void return_void() noexcept {}
};

// Completes the routine's task once the routine has ended and its frame is gone.
template <class T> struct Finish {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<VTaskMethodBuilder<T>> routine) const noexcept {
        VTaskMethodBuilder<T>& builder = routine.promise();
        VTask<T> task = std::move(builder.tcs);
        std::exception_ptr error = std::move(builder.error);
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
        if constexpr (!std::is_void_v<T>) value = std::move(builder.value);
        void* frame = routine.address();
        routine.destroy();
        try {
            if (error)
                task.SetException(std::move(error));
            else if constexpr (std::is_void_v<T>)
                task.SetResult();
            else
                task.SetResult(std::move(*value));
        } catch (...) {
            RaiseFromFinish(frame, std::current_exception());
        }
    }
    void await_resume() const noexcept {}
};

} // namespace VTaskDetail

// Binds a routine to the pooled task it returns (`tcs`): the first step runs in the caller's call, the end of
// the routine completes the task.
template <class T> struct VTaskMethodBuilder : VTaskDetail::Outcome<T> {
    VTask<T> tcs = VTask<T>::Create(true);
    std::exception_ptr error;

    VTask<T> get_return_object() { return tcs; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    VTaskDetail::Finish<T> final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

} // namespace Vantrel
