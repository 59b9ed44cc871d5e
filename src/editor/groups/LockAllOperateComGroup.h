// LockAllOperateComGroup: the property panel's group of the selected item's lock-all-operate entries, keyed
// by state.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/LockAllOperateCom.h"

class LockAllOperateComGroup : public KeyedComGroup<LockAllOperateCom, LockAllOperateKind, KeyRule::State> {};
