/*
 * Replaces the global operator new and delete with versions on malloc and free that can count. A
 * CountedAllocations object points the thread's counter at its own count and puts the previous
 * pointer back when it is destroyed, so counts nest and must close in reverse order on the thread
 * that opened them. Releases are not counted.
 */
#include "support/CountedAllocations.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Null while no count is open on this thread, which makes Count return at once.
thread_local std::int64_t* t_Counter = nullptr;

// Whether the allocation being made comes from the GL driver (its shader compiler runs on the drawing
// thread); those are not the program's own.
bool FromGlDriver() {
    void* frames[6];
    const int count = backtrace(frames, 6);
    // Frame 0 is this function, so the search starts with its caller.
    for (int i = 1; i < count; ++i) {
        Dl_info info{};
        if (dladdr(frames[i], &info) && info.dli_fname &&
            (std::strstr(info.dli_fname, "libLLVM") || std::strstr(info.dli_fname, "_dri.so")))
            return true;
    }
    return false;
}

void Count() {
    std::int64_t* counter = t_Counter;
    if (!counter) return;
    // Left set, an allocation made by backtrace or dladdr would enter Count again and recurse.
    t_Counter = nullptr; // looking at the stack may allocate too
    if (!FromGlDriver()) ++*counter;
    t_Counter = counter;
}

void* Allocate(std::size_t size) {
    Count();
    // malloc(0) may return null, which would look like a failure.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Count();
    const std::size_t align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a multiple of the alignment: 50 bytes at 32 become 64. Size 0 stays 0
    // and is raised to one full alignment below.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded ? rounded : align)) return p;
    throw std::bad_alloc();
}

} // namespace

namespace BenchSupport {

// While this count is open the outer one stands still; inner allocations are not added to it.
CountedAllocations::CountedAllocations() : m_Outer(t_Counter) {
    t_Counter = &m_Count;
}

CountedAllocations::~CountedAllocations() {
    t_Counter = m_Outer;
}

} // namespace BenchSupport

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
// free takes memory from malloc and aligned_alloc alike, so the forms of delete share one body.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
