// DialogueComGroup: the property panel's group of the selected item's dialogue entries, keyed by state.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/DialogueCom.h"

class DialogueComGroup : public KeyedComGroup<DialogueCom, DialogueKind, KeyRule::State> {};
