// The resource layer's classes for the type registry.
#pragma once

#include "core/system/Type.h"

namespace Vantrel {

void RegisterResourcesTypes(TypeList& list);

} // namespace Vantrel
