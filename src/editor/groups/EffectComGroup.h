// EffectComGroup: the property panel's group of the selected item's effect entries, keyed by data index.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/EffectCom.h"

class EffectComGroup : public KeyedComGroup<EffectCom, EffectKind, KeyRule::DataIndex> {};
