/*
 * An unset and an empty variable both count as no folder, and then nothing is created.
 */
#include "support/Screenshots.h"

#include <cstdlib>

namespace TestSupport {

std::optional<std::filesystem::path> ScreenshotFolder() {
    const char* dir = std::getenv("QUORVANE_SCREENSHOTS");
    if (!dir || !*dir) return std::nullopt;
    std::filesystem::create_directories(dir);
    return std::filesystem::path(dir);
}

} // namespace TestSupport
