#pragma once
// WorkerPool: a small fixed set of threads running queued jobs in order. On destruction queued jobs that have
// not started are dropped (their futures report a broken promise) and running ones are waited for.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class WorkerPool {
public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    std::future<void> Run(std::function<void()> job);
    // Blocks until no job is queued or running.
    void WaitIdle();
    int size() const { return static_cast<int>(m_Threads.size()); }

private:
    struct Job {
        std::function<void()> work;
        std::promise<void> done;
    };
    void Loop();

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<Job> m_Queue;
    int m_Running = 0;
    bool m_Stopping = false;
    std::vector<std::thread> m_Threads;
};

} // namespace Engine
