// The framework core's classes for the type registry, in the order the registry relies on.
#pragma once

#include "core/system/Type.h"

namespace Vantrel {

void RegisterCoreTypes(TypeList& list);

} // namespace Vantrel
