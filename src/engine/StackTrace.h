#pragma once
// StackTrace: the return addresses of a call stack, taken cheaply where an error is raised and turned into
// "function (file:line)" lines only when written. Empty where the build has no stack unwinder.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class StackTrace {
public:
    // The caller's stack, without the innermost `skip` frames of the caller itself.
    static StackTrace Capture(int skip = 0);

    bool empty() const { return m_Frames.empty(); }
    // One indented line per known frame, innermost first, each ending in a newline.
    std::string ToString() const;

private:
    std::vector<std::uintptr_t> m_Frames;
};

} // namespace Engine
