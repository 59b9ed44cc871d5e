// The hot-fix service's classes for the type registry.
#pragma once

#include "core/system/Type.h"

namespace Vantrel {

void RegisterHotFixTypes(TypeList& list);

} // namespace Vantrel
