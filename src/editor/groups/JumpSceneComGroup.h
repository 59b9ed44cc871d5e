// JumpSceneComGroup: the property panel's group of the selected item's jump-scene entries, keyed by state.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/JumpSceneCom.h"

class JumpSceneComGroup : public KeyedComGroup<JumpSceneCom, JumpSceneKind, KeyRule::State> {};
