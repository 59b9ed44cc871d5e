// The guide system's classes for the type registry: the guide service with its systems and the four
// tutorial overlays with their registrations.
#pragma once

#include "core/system/Type.h"

void RegisterGuideTypes(Vantrel::TypeList& list);
