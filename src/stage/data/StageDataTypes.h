#pragma once
// The stage data's classes for the type registry: the saved player data.
#include "core/system/Type.h"

void RegisterStageDataTypes(Vantrel::TypeList& list);
