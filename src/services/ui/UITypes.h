// The panel framework's classes for the type registry.
#pragma once

#include "core/system/Type.h"

namespace Vantrel {

void RegisterUITypes(TypeList& list);

} // namespace Vantrel
