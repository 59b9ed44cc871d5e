/*
 * Reads a cut-out from the material's parameters, converts it to world units and hands it to
 * OutsideFill together with the graphic's world area and colour. The functions differ mainly in
 * the space their parameters are given in: fractions of the graphic's area, local units of its
 * canvas, or the viewport. Area and hole must both be in world units before OutsideFill gets them,
 * or the hole would be misplaced.
 */
#include "engine/ui/ClipShaders.h"

#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/OutsideFill.h"

#include <algorithm>
#include <string>

namespace Engine::ClipShaders {

namespace {

// The graphic's rectangle in world units (the bounds of its corners).
Rect WorldArea(const Graphic& graphic, const Rect& rect) {
    const Affine m = graphic.transform()->localToWorldMatrix();
    const Vec3 a = m.Point(Vec3(rect.xMin(), rect.yMin())), b = m.Point(Vec3(rect.xMax(), rect.yMax()));
    // A negative scale swaps the transformed corners, so min and max put them back in order.
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// A point and a length in the local units of the graphic's canvas, in world units.
struct CanvasSpace {
    Affine toWorld;
    float scale = 1.0f;

    explicit CanvasSpace(const Graphic& graphic) {
        if (const Canvas* canvas = graphic.canvas()) {
            toWorld = canvas->transform()->localToWorldMatrix();
            // Lengths use the canvas's x scale for both directions, which presumes a uniformly
            // scaled canvas. Without a canvas the scale stays 1.
            scale = canvas->transform()->lossyScale().x;
        }
    }
    Vec2 Point(Vec2 local) const { return toWorld.Point(Vec3(local.x, local.y)).xy(); }
};

Vec2 CentreOf(const Material& material) {
    const Vec4 centre = material.GetVector("_Center");
    return {centre.x, centre.y};
}

} // namespace

void DrawHoles(RenderContext& context, const Graphic& graphic, const Rect& rect, const Material& material) {
    const Rect area = WorldArea(graphic, rect);
    std::vector<Rect> holes;
    for (int slot = 1; slot <= 4; ++slot) {
        const Vec4 r = material.GetVector("_HoleRect" + std::to_string(slot));
        // Drops empty and inverted slots, including one left at all zeros.
        if (r.z <= r.x || r.w <= r.y) continue;
        // For an area starting at x 100 and 200 wide, fractions 0.25 to 0.75 give a hole from 150
        // to 250.
        holes.push_back(Rect::MinMax(area.x + r.x * area.width, area.y + r.y * area.height,
                                     area.x + r.z * area.width, area.y + r.w * area.height));
    }
    OutsideFill::Rects(context, area, holes, graphic.color());
}

void DrawCircle(RenderContext& context, const Graphic& graphic, const Rect& rect, const Material& material) {
    const CanvasSpace canvas(graphic);
    // The radius needs the same conversion as the centre: 50 canvas units at a scale of 0.01 make
    // 0.5 world units.
    const float radius = material.GetFloat("_Slider") * canvas.scale;
    OutsideFill::Polygon(context, WorldArea(graphic, rect),
                         OutsideFill::Circle(canvas.Point(CentreOf(material)), radius), graphic.color());
}

void DrawSquare(RenderContext& context, const Graphic& graphic, const Rect& rect, const Material& material) {
    const CanvasSpace canvas(graphic);
    const Vec2 centre = canvas.Point(CentreOf(material));
    const float halfWidth = material.GetFloat("_SliderX") * canvas.scale;
    const float halfHeight = material.GetFloat("_SliderY") * canvas.scale;
    std::vector<Rect> holes;
    // A half size of zero or less leaves the list empty, so no inverted rectangle is passed on.
    if (halfWidth > 0.0f && halfHeight > 0.0f)
        holes.push_back(Rect::MinMax(centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth,
                                     centre.y + halfHeight));
    OutsideFill::Rects(context, WorldArea(graphic, rect), holes, graphic.color());
}

void DrawHighlight(RenderContext& context, const Graphic& graphic, const Rect& rect,
                   const Material& material) {
    const float frameWidth = static_cast<float>(context.frameWidth());
    const float frameHeight = static_cast<float>(context.frameHeight());
    const auto world = [&](float vx, float vy) {
        // Viewport y grows upward and frame y downward, hence the flip: 0.25 on a frame 800 high
        // becomes 600.
        return context.FrameToWorld({vx * frameWidth, (1.0f - vy) * frameHeight});
    };
    // Sorts the corners after conversion, so the rectangle is well formed whichever way the axes
    // run.
    const auto worldRect = [&](float x0, float y0, float x1, float y1) {
        const Vec2 a = world(x0, y0), b = world(x1, y1);
        return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    };
    const float cx = material.GetFloat("_CenterX"), cy = material.GetFloat("_CenterY");
    const float w = material.GetFloat("_Width"), h = material.GetFloat("_Height");
    // Width and height count from the centre to each side: a centre of 0.5 with a width of 0.1
    // spans 0.4 to 0.6.
    const Rect box = worldRect(cx - w, cy - h, cx + w, cy + h);
    std::vector<Vec2> hole;
    switch (material.GetInt("_Shape")) {
    case 1:
        hole = OutsideFill::Box(box);
        break;
    case 2:
        // The longer side is the diameter, so a box of 4 by 2 gets a circle of radius 2 that
        // reaches past its top and bottom.
        hole = OutsideFill::Circle(box.center(), std::max(box.width, box.height) * 0.5f);
        break;
    case 3:
        // The corner radius is a fraction of the frame's width, then divided by the scale factor:
        // 0.02 of 1000 pixels at a factor of 2 gives 10.
        hole =
            OutsideFill::RoundedBox(box, material.GetFloat("_Radium") * frameWidth / context.scaleFactor());
        break;
    // Any other shape value leaves the hole empty, which also skips the edge clipping below.
    default:
        break;
    }
    if (material.GetFloat("_CheckEdge") > 0.0f && !hole.empty()) {
        const Vec4 edge = material.GetVector("_Edge");
        // The edge goes through the same conversion as the box, so both are in world units when
        // they are intersected.
        hole = OutsideFill::ClipToRect(hole, worldRect(edge.x, edge.y, edge.z, edge.w));
    }
    OutsideFill::Polygon(context, WorldArea(graphic, rect), hole, graphic.color());
}

} // namespace Engine::ClipShaders
