#pragma once
// Counts of the long robustness tests: the value of an environment variable (for long runs outside CI)
// or the test's own count when the variable is unset or not a positive number.
#include <cstdlib>
#include <string>

namespace TestSupport {

inline int SoakCount(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    if (text == nullptr) return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value > 0 && value <= 100'000'000 ? static_cast<int>(value)
                                                                            : fallback;
}

} // namespace TestSupport
