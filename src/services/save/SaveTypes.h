#pragma once
// The save service's classes for the type registry.
#include "core/system/Type.h"

namespace Vantrel {

void RegisterSaveTypes(TypeList& list);

} // namespace Vantrel
