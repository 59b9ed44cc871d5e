// AreaCheckComGroup: the property panel's group of the selected item's area-check entries, keyed by data
// index.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/AreaCheckCom.h"

class AreaCheckComGroup : public KeyedComGroup<AreaCheckCom, AreaCheckKind, KeyRule::DataIndex> {};
