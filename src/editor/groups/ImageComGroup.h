// ImageComGroup: the property panel's group of the selected item's image entries, keyed by state, its state-0
// entry coming with the item.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/KeyedComGroup.h"
#include "editor/rows/ImageChangeCom.h"

class ImageComGroup : public KeyedComGroup<ImageChangeCom, ImageKind, KeyRule::FixedState0> {};
