#pragma once
// AllocationMeter: counts the heap bytes live at once (all threads) through the sanitizer's allocation
// hooks, to measure a reader's peak memory or to stop a run that uses too much. Only one meter runs at a
// time. Without AddressSanitizer there are no hooks: available() is false and nothing is counted.
#include <cstddef>
#include <functional>

namespace TestSupport {

class AllocationMeter {
public:
    // Called, once, from inside the allocation that took the live bytes past the limit; it runs with the
    // meter stopped, and should end the process.
    using OverLimit = std::function<void(std::size_t liveBytes)>;

    static bool available();

    // Starts counting from zero: bytes allocated from now on, less those of them freed.
    explicit AllocationMeter(std::size_t limitBytes = 0, OverLimit overLimit = {});
    ~AllocationMeter();
    AllocationMeter(const AllocationMeter&) = delete;
    AllocationMeter& operator=(const AllocationMeter&) = delete;

    // Starts again from zero (keeping the limit).
    void Restart();
    // The most bytes that were live at once since the start.
    std::size_t peak() const;

    // The peak of `work` alone.
    static std::size_t PeakOf(const std::function<void()>& work);
};

} // namespace TestSupport
