#pragma once
// Stands in for the device's unique identifier: a random identifier made on first use and kept in the
// preferences, so it stays the same for this installation.
#include <string>

namespace Engine {

// 32 lower-case hexadecimal digits; requires a running App.
std::string DeviceUniqueIdentifier();

} // namespace Engine
