// PosComGroup: the property panel's group of the selected item's position entries, keyed by state, its
// state-0 entry coming with the item.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/PosChangeCom.h"

class PosComGroup : public KeyedComGroup<PosChangeCom, PosKind, KeyRule::FixedState0> {};
