// TipComGroup: the property panel's group of the selected item's tip entries, keyed by state.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/TipCom.h"

class TipComGroup : public KeyedComGroup<TipCom, TipKind, KeyRule::State> {};
