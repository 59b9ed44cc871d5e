/*
 * Collects work under a mutex and runs it in posting order on whichever thread calls Drain.
 */
#include "engine/Dispatcher.h"

#include "engine/Console.h"

#include <exception>
#include <string>

namespace Engine {

void Dispatcher::Post(std::function<void()> work) {
    // Calling an empty std::function would throw, so it is dropped here.
    if (!work) return;
    std::lock_guard lock(m_Mutex);
    m_Queue.push_back(std::move(work));
}

int Dispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(m_Mutex);
        // Swapping empties the queue under the lock; items then run unlocked, so one may call Post
        // without deadlock.
        batch.swap(m_Queue);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            ConsoleWrite(ConsoleLevel::Error, std::string("Exception in main-thread work: ") + e.what());
        } catch (...) {
            ConsoleWrite(ConsoleLevel::Error, "Exception in main-thread work");
        }
    }
    // Items that threw are counted too.
    return static_cast<int>(batch.size());
}

std::size_t Dispatcher::pending() const {
    std::lock_guard lock(m_Mutex);
    return m_Queue.size();
}

} // namespace Engine
