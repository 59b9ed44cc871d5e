// The arguments a state machine passes on to a state it enters, read by position.
#pragma once

#include <any>
#include <vector>

namespace Vantrel {

using FsmParams = std::vector<std::any>;

} // namespace Vantrel
