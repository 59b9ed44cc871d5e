#pragma once
// Counts the C++ heap allocations (operator new) made on the calling thread while a count is open, leaving
// out those of the GL driver; the program that links CountedAllocations.cpp routes every operator new and
// delete through it.
#include <cstdint>

namespace BenchSupport {

class CountedAllocations {
public:
    CountedAllocations();
    ~CountedAllocations();
    CountedAllocations(const CountedAllocations&) = delete;
    CountedAllocations& operator=(const CountedAllocations&) = delete;

    std::int64_t count() const { return m_Count; }

private:
    std::int64_t m_Count = 0;
    std::int64_t* m_Outer;
};

} // namespace BenchSupport
