// CtrlOperateComGroup: the property panel's group of the selected item's operate-control entries, keyed by
// state.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/CtrlOperateChangeCom.h"

class CtrlOperateComGroup : public KeyedComGroup<CtrlOperateChangeCom, CtrlOperateKind, KeyRule::State> {};
