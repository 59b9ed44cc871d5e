// DragComGroup: the property panel's group of the selected item's drag entries, keyed by data index.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/DragCom.h"

class DragComGroup : public KeyedComGroup<DragCom, DragKind, KeyRule::DataIndex> {};
