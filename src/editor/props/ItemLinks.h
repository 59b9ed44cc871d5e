// ItemLinks: the parent and child links of the document's items, edited from both sides so that they stay
// a forest: an item's parentObjectID names its parent (-1 at the root) and the parent's child list lists it.
#pragma once

#include <vector>

class StageData;

namespace ItemLinks {

// Whether `ancestor` is `item` itself or an item above it, following parent links that name items.
bool IsSelfOrAncestor(const StageData& data, int ancestor, int item);

// Moves the item under `parent` (-1: the root): out of its old parent's child list, appended to the new
// one's (also when that parent is the old one), parent link set even when `parent` names no item. False,
// changing nothing, when `parent` is the item or one of its descendants.
bool SetParent(StageData& data, int item, int parent);

// Makes `children` (repeats dropped, typed order kept) the item's child list: each listed item leaves its
// old parent's list and gets the item as parent; items dropped from the list go to the root. IDs that name
// no item stay in the list. False, changing nothing, when a listed ID is the item or one of its ancestors.
bool SetChildren(StageData& data, int item, const std::vector<int>& children);

} // namespace ItemLinks
