#pragma once
// The folder the screenshot galleries save their pictures into: QUORVANE_SCREENSHOTS, made when missing.
#include <filesystem>
#include <optional>

namespace TestSupport {

// None when QUORVANE_SCREENSHOTS names no folder.
std::optional<std::filesystem::path> ScreenshotFolder();

} // namespace TestSupport
