// The open arguments of the tutorial overlays: offsets as "x|y" texts, flags as integer texts and node
// finders, read leniently (a missing or mistyped argument reads as none).
#pragma once

#include "engine/Math.h"
#include "guide/GuideParams.h"

#include <memory>

class IUINodeFinder;
class UINodeFinder;

namespace GuideOverlayArgs {

// "x|y" at the index; (0, 0) when missing, empty or no text, and 0 for a part that is no number.
Engine::Vec2 Offset(const GuideParams& args, std::size_t index);
// Whether the integer text at the index is there and not 0.
bool Flag(const GuideParams& args, std::size_t index);
// The finder at the index; null for anything else.
std::shared_ptr<IUINodeFinder> Finder(const GuideParams& args, std::size_t index);
std::shared_ptr<UINodeFinder> NodeFinder(const GuideParams& args, std::size_t index);

} // namespace GuideOverlayArgs
