// The guide system's classes for the type registry: the guide service with its systems, the four tutorial
// overlays with their registrations and the overlay components layouts can name.
#pragma once

#include "core/system/Type.h"

void RegisterGuideTypes(Vantrel::TypeList& list);
