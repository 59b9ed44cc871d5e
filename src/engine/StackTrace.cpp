/*
 * Records raw program counters on capture and looks up their names only in ToString, so capturing
 * stays cheap. Both steps share the libbacktrace state from State() and give an empty result if it
 * could not be created. Builds without the backtrace header get stubs that always return empty
 * values.
 */
#include "engine/StackTrace.h"

#if defined(QUORVANE_BACKTRACE_HEADER)
#include QUORVANE_BACKTRACE_HEADER
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#endif

namespace Engine {

#if defined(QUORVANE_BACKTRACE_HEADER)
namespace {

constexpr std::size_t kMaxFrames = 24;

// Lookup errors are dropped: a trace is extra information, and a frame that cannot be resolved is
// left out.
void IgnoreError(void*, const char*, int) {
}

// One state for the process: it reads the program's symbols on first use and is never freed.
backtrace_state* State() {
    // The 1 asks for a state that several threads may use. A static local is initialised once,
    // even when threads race here.
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, &IgnoreError, nullptr);
    return state;
}

std::string Demangled(const char* name) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. Names it cannot
    // demangle, such as plain C functions, are returned as they came.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                 &std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(name);
}

struct Writer {
    std::string& out;
    bool any = false;
};

int OnLine(void* data, std::uintptr_t, const char* file, int line, const char* function) {
    // Returning 0 asks for more: one address can yield several calls when functions were inlined
    // there. any stays false if none had a name.
    if (function == nullptr) return 0;
    auto& writer = *static_cast<Writer*>(data);
    writer.out += "  at " + Demangled(function);
    if (file != nullptr) writer.out += " (" + std::string(file) + ":" + std::to_string(line) + ")";
    writer.out += "\n";
    writer.any = true;
    return 0;
}

void OnSymbol(void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
    if (symbol == nullptr) return;
    auto& writer = *static_cast<Writer*>(data);
    writer.out += "  at " + Demangled(symbol) + "\n";
}

} // namespace

StackTrace StackTrace::Capture(int skip) {
    StackTrace trace;
    backtrace_state* state = State();
    if (state == nullptr) return trace;
    backtrace_simple(
        state, skip + 1,
        [](void* data, std::uintptr_t pc) {
            auto& frames = *static_cast<std::vector<std::uintptr_t>*>(data);
            frames.push_back(pc);
            // A nonzero return ends the walk, here once 24 frames are stored.
            return frames.size() >= kMaxFrames ? 1 : 0;
        },
        &IgnoreError, &trace.m_Frames);
    return trace;
}

std::string StackTrace::ToString() const {
    std::string out;
    backtrace_state* state = State();
    if (state == nullptr) return out;
    for (std::uintptr_t pc : m_Frames) {
        Writer writer{out};
        backtrace_pcinfo(state, pc, &OnLine, &IgnoreError, &writer);
        // Without debug line data the symbol table may still give a function name, though no file
        // or line.
        if (!writer.any) backtrace_syminfo(state, pc, &OnSymbol, &IgnoreError, &writer);
    }
    return out;
}

#else

StackTrace StackTrace::Capture(int) {
    return {};
}

std::string StackTrace::ToString() const {
    return {};
}

#endif

} // namespace Engine
