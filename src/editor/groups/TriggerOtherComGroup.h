// TriggerOtherComGroup: the property panel's group of the selected item's trigger-other entries, keyed by
// data index.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/TriggerOtherCom.h"

class TriggerOtherComGroup : public KeyedComGroup<TriggerOtherCom, TriggerOtherKind, KeyRule::DataIndex> {};
