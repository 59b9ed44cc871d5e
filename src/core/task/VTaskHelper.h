// VTaskHelper: waits for the first or for all of several tasks. Each task is awaited (and so read and handed
// back to its pool) by a fire-and-forget routine; a task that faults sends its error to
// VTask::ExceptionHandler and never counts, so WaitAll over it never completes. The result is false when a
// token is given and was cancelled by the time the wait ends; cancelling does not end a wait.
#pragma once

#include "core/task/VCancellationToken.h"
#include "core/task/VTask.h"

#include <memory>
#include <span>
#include <vector>

namespace Vantrel {

namespace VTaskDetail {

// A countdown: each Wait lowers the count; the wait that brings it to exactly 0 releases every waiting one.
class CountdownLatch {
public:
    explicit CountdownLatch(int count) : m_Count(count) {}
    VTask<> Wait();

private:
    int m_Count;
    std::vector<VTask<>> m_Waiting;
};

template <class T> VVoid AwaitThenCount(VTask<T> task, std::shared_ptr<CountdownLatch> latch) {
    static_cast<void>(co_await task);
    co_await latch->Wait();
}

template <class T>
VTask<bool> WaitLatch(std::span<const VTask<T>> tasks, int count, VCancellationToken* token) {
    if (tasks.empty()) co_return false;
    auto latch = std::make_shared<CountdownLatch>(count);
    for (const VTask<T>& task : tasks)
        AwaitThenCount(task, latch);
    co_await latch->Wait();
    co_return token == nullptr || !token->IsCancel();
}

} // namespace VTaskDetail

class VTaskHelper {
public:
    // Completes when the first of `tasks` completes; false at once when there are none.
    template <class T>
    static VTask<bool> WaitAny(std::span<const VTask<T>> tasks,
                               VCancellationToken* cancellationToken = nullptr) {
        return VTaskDetail::WaitLatch(tasks, 2, cancellationToken);
    }
    template <class T>
    static VTask<bool> WaitAny(const std::vector<VTask<T>>& tasks,
                               VCancellationToken* cancellationToken = nullptr) {
        return WaitAny(std::span<const VTask<T>>(tasks), cancellationToken);
    }

    template <class T, std::size_t N>
    static VTask<bool> WaitAny(const VTask<T> (&tasks)[N], VCancellationToken* cancellationToken = nullptr) {
        return WaitAny(std::span<const VTask<T>>(tasks), cancellationToken);
    }

    // Completes when every one of `tasks` has completed; false at once when there are none.
    template <class T>
    static VTask<bool> WaitAll(std::span<const VTask<T>> tasks,
                               VCancellationToken* cancellationToken = nullptr) {
        return VTaskDetail::WaitLatch(tasks, static_cast<int>(tasks.size()) + 1, cancellationToken);
    }
    template <class T>
    static VTask<bool> WaitAll(const std::vector<VTask<T>>& tasks,
                               VCancellationToken* cancellationToken = nullptr) {
        return WaitAll(std::span<const VTask<T>>(tasks), cancellationToken);
    }
    template <class T, std::size_t N>
    static VTask<bool> WaitAll(const VTask<T> (&tasks)[N], VCancellationToken* cancellationToken = nullptr) {
        return WaitAll(std::span<const VTask<T>>(tasks), cancellationToken);
    }
};

} // namespace Vantrel
