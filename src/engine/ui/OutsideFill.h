#pragma once
// OutsideFill: fills an axis-aligned world rectangle with a colour except where a shape is cut out of it, for
// the clip shaders; and the shapes they cut (polygons in world units).
#include "engine/Math.h"

#include <vector>

namespace Engine {

class RenderContext;

namespace OutsideFill {

// `area` but for the inside of the convex polygon `hole` (either winding); a polygon of no area cuts
// nothing.
void Polygon(RenderContext& context, const Rect& area, const std::vector<Vec2>& hole, const Color& color);
// `area` but for the rectangles.
void Rects(RenderContext& context, const Rect& area, const std::vector<Rect>& holes, const Color& color);

// A circle as a polygon of `segments` corners.
std::vector<Vec2> Circle(Vec2 centre, float radius, int segments = 96);
std::vector<Vec2> Box(const Rect& rect);
// A rectangle with corners rounded by `radius` (at most half its smaller side).
std::vector<Vec2> RoundedBox(const Rect& rect, float radius);
// The part of a convex polygon inside the rectangle; empty when none.
std::vector<Vec2> ClipToRect(const std::vector<Vec2>& polygon, const Rect& rect);

} // namespace OutsideFill
} // namespace Engine
