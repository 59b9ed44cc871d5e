#pragma once
// The configuration service's classes for the type registry: the component, its systems and the tables.
#include "core/system/Type.h"

namespace Vantrel {

void RegisterConfigTypes(TypeList& list);

} // namespace Vantrel
