// TimeCtrlComGroup: the property panel's group of the selected item's time-control entries, keyed by state.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/TimeCtrlCom.h"

class TimeCtrlComGroup : public KeyedComGroup<TimeCtrlCom, TimeCtrlKind, KeyRule::State> {};
