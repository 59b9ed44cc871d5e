// The achievement service's classes for the type registry: the component with its systems, the marker and
// every achievement class (so "Achieve" + type is found among them), and the panel's layout components.
#pragma once

#include "core/system/Type.h"

void RegisterAchievementTypes(Vantrel::TypeList& list);
