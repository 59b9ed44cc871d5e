// PackageComGroup: the property panel's group of the selected item's package entries, keyed by state.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/TriggerPackageCom.h"

class PackageComGroup : public KeyedComGroup<TriggerPackageCom, PackageKind, KeyRule::State> {};
