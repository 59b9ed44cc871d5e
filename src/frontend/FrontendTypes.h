// The front end's classes for the type registry: the advert, analytics and achievement services with their
// systems, and the front end's panels with their registrations.
#pragma once

#include "core/system/Type.h"

void RegisterFrontendTypes(Vantrel::TypeList& list);
