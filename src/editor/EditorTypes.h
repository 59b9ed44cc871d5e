// The stage editor's classes for the type registry: the components its screen layout names.
#pragma once

#include "core/system/Type.h"

void RegisterEditorTypes(Vantrel::TypeList& list);
