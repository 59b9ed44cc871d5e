// JudgeJumpComGroup: the property panel's group of the selected item's judge-jump entries, keyed by data
// index.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/JudgeJumpCom.h"

class JudgeJumpComGroup : public KeyedComGroup<JudgeJumpCom, JudgeJumpKind, KeyRule::DataIndex> {};
