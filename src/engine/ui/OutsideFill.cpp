/*
 * Paints a colour over a world rectangle while leaving a shape unpainted. A convex polygon is
 * handled by building a ring of wedges between the hole and a larger rectangle, then clipping that
 * ring to the area; rectangular holes are handled by filling the pieces that Mask::Subtract
 * returns. The other functions make or trim corner lists, which can be passed on as the hole.
 * Nothing is kept between calls, and the one clip that is pushed is popped before returning.
 */
#include "engine/ui/OutsideFill.h"

#include "engine/render/RenderContext.h"
#include "engine/ui/Mask.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::OutsideFill {

namespace {

constexpr float kTwoPi = 6.28318531f;

// Shoelace sum: positive for counter-clockwise corners, negative for clockwise ones, so callers
// that accept either winding must take the absolute value. The unit square (0,0), (1,0), (1,1),
// (0,1) sums to 2 and gives 1.
float SignedArea(const std::vector<Vec2>& polygon) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

// The limits start inside out so that the first point replaces them all; the list must therefore
// hold at least one point.
Rect Bounds(const std::vector<Vec2>& points) {
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Vec2 p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// The nearest point where the ray from `from` at `angle` (radians) meets the polygon's outline; `from`
// itself when it meets none.
Vec2 Exit(Vec2 from, float angle, const std::vector<Vec2>& polygon) {
    const Vec2 d(std::cos(angle), std::sin(angle));
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 p = polygon[i];
        const Vec2 e = polygon[(i + 1) % polygon.size()] - p;
        const float denominator = d.x * e.y - d.y * e.x;
        // The ray runs parallel to this edge, so there is no single crossing and the division
        // below would blow up.
        if (std::fabs(denominator) < 1e-9f) continue;
        const Vec2 w = p - from;
        // t is the distance along the ray, since d has length 1, and s the fraction along the
        // edge. From (0,0) at angle 0, the edge (2,-1) to (2,1) gives t = 2 and s = 0.5.
        const float t = (w.x * e.y - w.y * e.x) / denominator;
        const float s = (w.x * d.y - w.y * d.x) / denominator;
        // The slack on s keeps a ray aimed exactly at a corner from slipping between its two edges
        // through rounding.
        if (t >= 0.0f && s >= -1e-5f && s <= 1.0f + 1e-5f) best = std::min(best, t);
    }
    return std::isfinite(best) ? from + d * best : from;
}

void Fill(RenderContext& context, const Rect& area, const Color& color) {
    if (area.width <= 0.0f || area.height <= 0.0f) return;
    context.FillQuad({Vec3(area.xMin(), area.yMin()), Vec3(area.xMin(), area.yMax()),
                      Vec3(area.xMax(), area.yMax()), Vec3(area.xMax(), area.yMin())},
                     color);
}

} // namespace

void Polygon(RenderContext& context, const Rect& area, const std::vector<Vec2>& hole, const Color& color) {
    // Without a real inside there is no centre to build wedges around, so the whole area is
    // painted.
    if (hole.size() < 3 || std::fabs(SignedArea(hole)) < 1e-4f) {
        Fill(context, area, color);
        return;
    }
    // The average of the corners lies inside a convex polygon, so a ray from it leaves the hole
    // exactly once. A concave hole would break this.
    Vec2 centre;
    for (const Vec2 p : hole)
        centre += p;
    centre = centre * (1.0f / static_cast<float>(hole.size()));
    // A rectangle around the area and the hole, seen whole from the hole's centre; the fill is clipped to
    // the area afterwards.
    std::vector<Vec2> outline{area.min(), area.max(), centre};
    outline.insert(outline.end(), hole.begin(), hole.end());
    const Rect b = Bounds(outline);
    // The margin of 1 keeps this rectangle from being flat and the centre strictly inside it, so
    // each ray meets its outline.
    const std::vector<Vec2> outer{{b.xMin() - 1.0f, b.yMin() - 1.0f},
                                  {b.xMax() + 1.0f, b.yMin() - 1.0f},
                                  {b.xMax() + 1.0f, b.yMax() + 1.0f},
                                  {b.xMin() - 1.0f, b.yMax() + 1.0f}};
    // Between two neighbouring angles through every corner, both outlines are straight: each wedge is a quad.
    std::vector<float> angles;
    for (const std::vector<Vec2>* shape : {&hole, &outer})
        for (const Vec2 p : *shape)
            angles.push_back(std::atan2(p.y - centre.y, p.x - centre.x));
    std::sort(angles.begin(), angles.end());
    // Nearly equal angles would give wedges of no width. A square hole centred in a square outline
    // has its corners on the same four diagonals, so eight angles shrink to four.
    angles.erase(
        std::unique(angles.begin(), angles.end(), [](float a, float b) { return std::fabs(a - b) < 1e-6f; }),
        angles.end());
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const float a = angles[i];
        // The last wedge closes the circle by going one turn past the first angle: with angles
        // from -3.0 to 3.0 it spans 3.0 to about 3.283.
        const float b = i + 1 < angles.size() ? angles[i + 1] : angles.front() + kTwoPi;
        const int base = static_cast<int>(vertices.size());
        for (const Vec2 p :
             {Exit(centre, a, hole), Exit(centre, a, outer), Exit(centre, b, outer), Exit(centre, b, hole)})
            vertices.push_back({Vec3(p.x, p.y), color, {0.0f, 0.0f}});
        // Each wedge owns four vertices, ordered hole, outer, outer, hole, and is split along the
        // diagonal from the first to the third.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // The ring reaches beyond the area, so this clip is what confines the paint to it.
    context.PushClip({Vec3(area.xMin(), area.yMin()), Vec3(area.xMin(), area.yMax()),
                      Vec3(area.xMax(), area.yMax()), Vec3(area.xMax(), area.yMin())});
    context.DrawTriangles(nullptr, vertices, indices);
    context.PopClip();
}

void Rects(RenderContext& context, const Rect& area, const std::vector<Rect>& holes, const Color& color) {
    for (const Rect& piece : Mask::Subtract(area, holes))
        Fill(context, piece, color);
}

// Corners run counter-clockwise from the right: 4 segments of radius 2 give offsets (2,0), (0,2),
// (-2,0), (0,-2). A radius of 0 or less gives no corners, which Polygon treats as no hole.
std::vector<Vec2> Circle(Vec2 centre, float radius, int segments) {
    std::vector<Vec2> points;
    if (radius <= 0.0f) return points;
    for (int i = 0; i < segments; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

std::vector<Vec2> Box(const Rect& rect) {
    return {{rect.xMin(), rect.yMin()},
            {rect.xMax(), rect.yMin()},
            {rect.xMax(), rect.yMax()},
            {rect.xMin(), rect.yMax()}};
}

std::vector<Vec2> RoundedBox(const Rect& rect, float radius) {
    // A 10 by 4 rectangle with radius 5 gets radius 2, turning its short sides into half circles.
    radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    if (radius <= 0.0f) return Box(rect);
    constexpr int kCornerSteps = 8;
    // Counter-clockwise from the bottom right; the angles below rely on this order.
    const Vec2 centres[4] = {{rect.xMax() - radius, rect.yMin() + radius},
                             {rect.xMax() - radius, rect.yMax() - radius},
                             {rect.xMin() + radius, rect.yMax() - radius},
                             {rect.xMin() + radius, rect.yMin() + radius}};
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= kCornerSteps; ++step) {
            // Each corner sweeps a quarter turn, starting at -90 degrees for corner 0. Corner 1 at
            // step 4 is at 45 degrees. Both ends are included, so a corner has 9 points.
            const float angle =
                kTwoPi * (static_cast<float>(corner) - 1.0f + static_cast<float>(step) / kCornerSteps) / 4.0f;
            points.push_back(centres[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    return points;
}

std::vector<Vec2> ClipToRect(const std::vector<Vec2>& polygon, const Rect& rect) {
    // One half-plane per side of the rectangle; side(edge, p) is at least 0 inside it.
    const auto side = [&rect](int edge, Vec2 p) {
        switch (edge) {
        case 0:
            return p.x - rect.xMin();
        case 1:
            return rect.xMax() - p.x;
        case 2:
            return p.y - rect.yMin();
        default:
            return rect.yMax() - p.y;
        }
    };
    std::vector<Vec2> out = polygon;
    for (int edge = 0; edge < 4; ++edge) {
        // Each side cuts what the previous side left. A moved-from vector has unspecified
        // contents, hence the clear that follows.
        const std::vector<Vec2> in = std::move(out);
        out.clear();
        for (std::size_t i = 0; i < in.size(); ++i) {
            const Vec2 a = in[i], b = in[(i + 1) % in.size()];
            const float sa = side(edge, a), sb = side(edge, b);
            if (sa >= 0.0f) out.push_back(a);
            // The edge crosses the side, so sa and sb differ in sign and the divisor is not zero.
            // With sa = 3 and sb = -1 the new corner lies 0.75 of the way to b.
            if ((sa >= 0.0f) != (sb >= 0.0f)) out.push_back(a + (b - a) * (sa / (sa - sb)));
        }
    }
    return out;
}

} // namespace Engine::OutsideFill
