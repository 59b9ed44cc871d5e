#pragma once
// The web request service's classes for the type registry.
#include "core/system/Type.h"

namespace Vantrel {

void RegisterWebTypes(TypeList& list);

} // namespace Vantrel
