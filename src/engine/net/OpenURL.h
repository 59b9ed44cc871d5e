#pragma once
// Opens a web address in the system browser through SDL. Only http and https addresses are opened; anything
// else is logged and refused. A headless App records the address instead of starting a browser.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// True when the address was handed to the browser (or recorded when headless).
bool OpenURL(std::string_view url);
// Every address the running App opened, in order.
const std::vector<std::string>& OpenedURLs();

} // namespace Engine
