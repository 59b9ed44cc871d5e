/*
 * Runs jobs on a fixed set of threads that share one queue. Run pushes a job and wakes one thread;
 * Loop takes the oldest, runs it outside the lock and settles its future. m_Mutex guards the
 * queue, m_Running and m_Stopping.
 */
#include "engine/WorkerPool.h"

#include "engine/Console.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Engine {

WorkerPool::WorkerPool(int threads) {
    // With no thread at all, queued jobs would never run.
    threads = std::max(1, threads);
    m_Threads.reserve(static_cast<std::size_t>(threads));
    for (int i = 0; i < threads; ++i)
        m_Threads.emplace_back([this] { Loop(); });
}

WorkerPool::~WorkerPool() {
    // Destroyed only after the joins, so the futures of dropped jobs break once the running jobs
    // have finished.
    std::deque<Job> dropped;
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
        dropped.swap(m_Queue);
    }
    m_Wake.notify_all();
    for (auto& thread : m_Threads)
        thread.join();
}

std::future<void> WorkerPool::Run(std::function<void()> job) {
    Job entry{std::move(job), {}};
    std::future<void> future = entry.done.get_future();
    {
        std::lock_guard lock(m_Mutex);
        if (m_Stopping) return future;
        m_Queue.push_back(std::move(entry));
    }
    m_Wake.notify_one();
    return future;
}

// Must not be called from a job, which itself counts as running.
void WorkerPool::WaitIdle() {
    std::unique_lock lock(m_Mutex);
    m_Idle.wait(lock, [this] { return m_Queue.empty() && m_Running == 0; });
}

void WorkerPool::Loop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
            if (m_Stopping) return;
            job = std::move(m_Queue.front());
            m_Queue.pop_front();
            // Counted under the same lock as the pop, so WaitIdle can't find a job neither queued
            // nor running.
            ++m_Running;
        }
        try {
            if (job.work) job.work();
            job.done.set_value();
        } catch (const std::exception& e) {
            ConsoleWrite(ConsoleLevel::Error, std::string("Exception in worker job: ") + e.what());
            job.done.set_exception(std::current_exception());
        } catch (...) {
            ConsoleWrite(ConsoleLevel::Error, "Exception in worker job");
            job.done.set_exception(std::current_exception());
        }
        {
            std::lock_guard lock(m_Mutex);
            --m_Running;
        }
        m_Idle.notify_all();
    }
}

} // namespace Engine
