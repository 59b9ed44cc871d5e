#pragma once
// AsyncOperation<T>: the result of work run on a worker thread. isDone() turns true on the main thread
// (during the dispatcher drain), so game logic sees it change only between its own steps. Routines can
// co_await it.
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

// The error of an operation still pending when the application shuts down.
class AsyncCancelled : public std::runtime_error {
public:
    AsyncCancelled() : std::runtime_error("asynchronous work cancelled: the application is shutting down") {}
};

class AsyncOperationBase {
public:
    virtual ~AsyncOperationBase() = default;

    bool isDone() const { return m_Done; }
    // The exception the work ended with, or null.
    std::exception_ptr error() const { return m_Error; }
    // Runs on the main thread when done (at once when already done).
    void OnCompleted(std::function<void()> callback);

    // Main thread: marks done and runs the completion callbacks in registration order.
    void Complete();
    void SetError(std::exception_ptr error) { m_Error = std::move(error); }

private:
    bool m_Done = false;
    std::exception_ptr m_Error;
    std::vector<std::function<void()>> m_Callbacks;
};

template <class T> class AsyncOperation : public AsyncOperationBase {
public:
    // The value; rethrows the work's exception. Only valid once done.
    T& result() {
        if (error()) std::rethrow_exception(error());
        if (!m_Value) throw std::logic_error("AsyncOperation result read before completion");
        return *m_Value;
    }
    void SetValue(T value) { m_Value.emplace(std::move(value)); }

private:
    std::optional<T> m_Value;
};

template <> class AsyncOperation<void> : public AsyncOperationBase {
public:
    void result() {
        if (error()) std::rethrow_exception(error());
    }
};

} // namespace Engine
