// UpdateCallback: a parameterless per-frame callback with identity (owner + method, or a plain function), so
// that the one that added it can remove it again; a member callback ends with its owner's life.
#pragma once

#include "core/life/Delegate.h"

namespace Vantrel {

using UpdateCallback = Delegate<>;

} // namespace Vantrel
