// AudioComGroup: the property panel's group of the selected item's audio entries, keyed by state.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/AudioCom.h"

class AudioComGroup : public KeyedComGroup<AudioCom, AudioKind, KeyRule::State> {};
