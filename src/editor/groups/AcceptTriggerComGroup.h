// AcceptTriggerComGroup: the property panel's group of the selected item's accept-trigger entries, keyed by
// data index.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/AcceptTriggerCom.h"

class AcceptTriggerComGroup : public KeyedComGroup<AcceptTriggerCom, AcceptTriggerKind, KeyRule::DataIndex> {
};
