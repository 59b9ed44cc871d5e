// TweenComGroup: the property panel's group of the selected item's tween entries, keyed by data index.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/TweenCom.h"

class TweenComGroup : public KeyedComGroup<TweenCom, TweenKind, KeyRule::DataIndex> {};
