// The application shell's classes for the type registry: the start-up components and their systems.
#pragma once

#include "core/system/Type.h"

namespace Vantrel {

void RegisterAppTypes(TypeList& list);

} // namespace Vantrel
