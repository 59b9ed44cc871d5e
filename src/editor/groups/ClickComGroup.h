// ClickComGroup: the property panel's group of the selected item's click entries, keyed by data index.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/ClickChangeCom.h"

class ClickComGroup : public KeyedComGroup<ClickChangeCom, ClickKind, KeyRule::DataIndex> {};
