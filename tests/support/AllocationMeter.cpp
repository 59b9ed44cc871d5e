/*
 * Keeps a running count of live heap bytes and its highest value in globals, which the sanitizer's
 * hooks update from whichever thread allocates or frees. The hooks are installed once and never
 * removed; outside a meter's lifetime g_Running makes them return at once. The limit and its
 * callback are set before counting starts and cleared after it stops, because the hooks read them
 * without a lock.
 */
#include "support/AllocationMeter.h"

#include <atomic>
#include <cstdint>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                              void (*freeHook)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);
}
#endif

namespace TestSupport {

namespace {

// The running meter's counts. Bytes freed that were allocated before the start make `live` dip below zero,
// hence signed counts.
std::atomic<bool> g_Running{false};
std::atomic<std::int64_t> g_Live{0};
std::atomic<std::int64_t> g_Peak{0};
std::size_t g_Limit = 0;
AllocationMeter::OverLimit g_OverLimit;
thread_local bool t_InHook = false;

#if defined(__SANITIZE_ADDRESS__)
void OnMalloc(const volatile void*, std::size_t size) {
    if (!g_Running.load(std::memory_order_relaxed) || t_InHook) return;
    const std::int64_t live =
        g_Live.fetch_add(static_cast<std::int64_t>(size)) + static_cast<std::int64_t>(size);
    std::int64_t peak = g_Peak.load();
    // A failed exchange reloads peak, so the loop ends once this thread has stored its value or
    // another has stored one at least as high.
    while (live > peak && !g_Peak.compare_exchange_weak(peak, live)) {
    }
    // The exchange comes last and hands true to one thread only, so the callback runs once even
    // when several pass the limit together.
    if (g_Limit > 0 && live > static_cast<std::int64_t>(g_Limit) && g_Running.exchange(false)) {
        // Keeps the callback's own allocations on this thread out of the count, even if it
        // restarts the meter.
        t_InHook = true;
        if (g_OverLimit) g_OverLimit(static_cast<std::size_t>(live));
        t_InHook = false;
    }
}

void OnFree(const volatile void* pointer) {
    if (!g_Running.load(std::memory_order_relaxed) || t_InHook || pointer == nullptr) return;
    g_Live.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(pointer)));
}

void InstallHooks() {
    static std::once_flag once;
    std::call_once(once, [] { __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree); });
}
#else
void InstallHooks() {
}
#endif

} // namespace

bool AllocationMeter::available() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

AllocationMeter::AllocationMeter(std::size_t limitBytes, OverLimit overLimit) {
    InstallHooks();
    g_Limit = limitBytes;
    g_OverLimit = std::move(overLimit);
    Restart();
}

AllocationMeter::~AllocationMeter() {
    g_Running = false;
    g_OverLimit = nullptr;
    g_Limit = 0;
}

void AllocationMeter::Restart() {
    // Counting pauses while the two counters are reset one after the other.
    g_Running = false;
    g_Live = 0;
    g_Peak = 0;
    g_Running = true;
}

std::size_t AllocationMeter::peak() const {
    return static_cast<std::size_t>(g_Peak.load());
}

std::size_t AllocationMeter::PeakOf(const std::function<void()>& work) {
    AllocationMeter meter;
    work();
    return meter.peak();
}

} // namespace TestSupport
