#pragma once
// Dispatcher: work queued from any thread for the main thread, drained once per frame. Work posted while a
// drain runs waits for the next drain; an exception from one item is logged and the rest still run.
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class Dispatcher {
public:
    void Post(std::function<void()> work);
    // Runs what was queued before the call; returns how many items ran.
    int Drain();
    std::size_t pending() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Queue;
};

} // namespace Engine
