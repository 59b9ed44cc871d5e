// The in-stage scene panel and its scene container for the type registry, so the "GamingPanel" layout can
// name them.
#pragma once

#include "core/system/Type.h"

void RegisterStagePanelTypes(Vantrel::TypeList& list);
