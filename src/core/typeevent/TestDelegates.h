// Two callback types of the framework kit: one taking an int, one taking an int and giving text.
#pragma once

#include <functional>
#include <string>

namespace Vantrel {

using TestDelegateMethod = std::function<void(int)>;
using TestDelegateFunction = std::function<std::string(int)>;

} // namespace Vantrel
