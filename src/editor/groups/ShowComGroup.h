// ShowComGroup: the property panel's group of the selected item's show entries, keyed by state, its state-0
// entry coming with the item.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/ShowChangeCom.h"

class ShowComGroup : public KeyedComGroup<ShowChangeCom, ShowKind, KeyRule::FixedState0> {};
