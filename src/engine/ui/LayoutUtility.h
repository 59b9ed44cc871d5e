#pragma once
// The layout sizes of a rectangle, gathered from the layout elements on its object: texts (their preferred
// size), images (their sprite's native size), layout groups and layout elements.
#include "engine/RectTransform.h"

#include <vector>

namespace Engine::LayoutUtility {

float GetMinSize(const RectTransform* rect, int axis);
// Never below the min size.
float GetPreferredSize(const RectTransform* rect, int axis);
// 0 when no element has an opinion.
float GetFlexibleSize(const RectTransform* rect, int axis);

// Whether the object takes part in its parent's layout (active, and not ignoring layout).
bool TakesPart(const RectTransform* rect);
// The children of `rect` that take part in its layout, in sibling order.
std::vector<RectTransform*> LayoutChildren(const RectTransform* rect);

} // namespace Engine::LayoutUtility
