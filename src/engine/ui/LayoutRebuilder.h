#pragma once
// Runs layout: element sizes bottom-up, then size fitters, then layout groups top-down, horizontally and then
// vertically.
// Each frame RebuildAll redoes only the layouts whose inputs changed (children, their sizes and content,
// settings), so a child moved by a tween inside a group stays put until its group's layout changes.
namespace Engine {

class RectTransform;

namespace LayoutRebuilder {

// Lays out the subtree of `rect` at once.
void ForceRebuildLayoutImmediate(RectTransform* rect);
// Lays out every subtree whose layout inputs changed since it was last laid out.
void RebuildAll();

} // namespace LayoutRebuilder
} // namespace Engine
