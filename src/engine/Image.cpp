/*
 * Builds an image's geometry in local units each time it is drawn and maps it to world space with
 * the transform's matrix. OnDraw takes the rectangle from DrawRect, then hands everything to the
 * material's shader or branches on the type to a drawing method. The sliced method falls back to
 * the simple one without a texture or border. Sprite pixels run downwards and local y upwards, so
 * the sliced and filled paths flip v.
 */
#include "engine/Image.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Ties the full drawn rectangle to the full sprite rectangle, so a partial fill crops the picture
// instead of squeezing it.
struct Mapper {
    Affine world;
    Rect local; // the drawn rectangle, local units
    Rect uv;    // texture pixels, origin top-left

    // Turns the fraction of p across the local rectangle into normalised texture coordinates. With
    // local y 0 to 100, uv y 0 to 64 and texH 128, p.y = 100 gives v = 0 and p.y = 0 gives v =
    // 0.5.
    Vertex At(Vec2 p, const Color& color, float texW, float texH) const {
        const float tx = local.width != 0.0f ? (p.x - local.x) / local.width : 0.0f;
        const float ty = local.height != 0.0f ? (p.y - local.y) / local.height : 0.0f;
        const float u = (uv.x + tx * uv.width) / texW;
        const float v = (uv.y + (1.0f - ty) * uv.height) / texH;
        return {world.Point(Vec3(p)), color, {u, v}};
    }
};

// Where a ray from c at angle (degrees) leaves rectangle r.
Vec2 RayExit(Vec2 c, float degrees, const Rect& r) {
    const Vec2 d(std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad));
    // Holds the distance to the nearest edge ahead. From (50, 50) at 0 degrees in a 100 by 100
    // rectangle at the origin, t is 50 and the exit is (100, 50).
    float t = std::numeric_limits<float>::infinity();
    // Nearly parallel axes are skipped: at 180 degrees the float sine is tiny but not zero, and
    // from a centre on the bottom edge it could yield t = 0 and collapse the ray.
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
    if (!std::isfinite(t) || t < 0.0f) t = 0.0f;
    return c + d * t;
}

} // namespace

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!m_Sprite || !rect) return;
    // A nativeSize of 64 by 32 at 200 pixels per unit becomes 32 by 16. The lower bound keeps a
    // zero pixelsPerUnit from dividing by zero.
    const Vec2 size = m_Sprite->nativeSize() * (100.0f / std::max(1e-3f, m_Sprite->pixelsPerUnit()));
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(size);
}

Rect Image::DrawRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // A missing transform leaves r empty, so the height test also keeps rt->pivot() from being
    // reached through a null pointer. Both heights are divisors below.
    if (m_PreserveAspect && m_Sprite && m_Type != Type::Sliced && m_Sprite->rect().height > 0.0f &&
        r.height > 0.0f) {
        const float spriteRatio = m_Sprite->rect().width / m_Sprite->rect().height;
        const float rectRatio = r.width / r.height;
        const Vec2 pivot = rt->pivot();
        if (spriteRatio > rectRatio) {
            // The sprite is relatively wider, so the height shrinks and the pivot shares out the
            // slack: a 2:1 sprite in 100 by 100 gets height 50 and, with pivot.y 0.5, moves up by
            // 25.
            const float h = r.width / spriteRatio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            const float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    return r;
}

void Image::OnDraw(RenderContext& context) {
    if (!rectTransform() || color().a <= 0.0f) return;
    const Rect r = DrawRect();
    if (r.width == 0.0f || r.height == 0.0f) return;
    if (const Material* shaded = material().get()) {
        shaded->shader().Draw(context, *this, r, *shaded);
        return;
    }
    switch (m_Type) {
    case Type::Sliced:
        DrawSliced(context, r);
        break;
    case Type::Filled:
        DrawFilled(context, r);
        break;
    case Type::Simple:
    case Type::Tiled:
        DrawSimple(context, r);
        break;
    }
}

void Image::DrawSimple(RenderContext& context, const Rect& r) {
    const Affine m = transform()->localToWorldMatrix();
    const std::array<Vec2, 4> local{Vec2(r.xMin(), r.yMin()), Vec2(r.xMin(), r.yMax()),
                                    Vec2(r.xMax(), r.yMax()), Vec2(r.xMax(), r.yMin())};
    std::array<Vec3, 4> corners;
    // The offset is added before the matrix, so it rotates and scales with the image. The corner
    // order must match the indices of CornerOffset.
    for (int i = 0; i < 4; ++i)
        corners[i] = m.Point(Vec3(local[i] + CornerOffset(i)));
    if (m_Sprite && m_Sprite->texture())
        context.DrawTexturedQuad(*m_Sprite->texture(), corners, m_Sprite->rect(), color());
    else
        context.FillQuad(corners, color());
}

void Image::DrawSliced(RenderContext& context, const Rect& r) {
    if (!m_Sprite || !m_Sprite->texture()) {
        DrawSimple(context, r);
        return;
    }
    // Border widths in texture pixels: x left, y bottom, z right, w top.
    const Vec4 b = m_Sprite->border();
    if (b.x <= 0.0f && b.y <= 0.0f && b.z <= 0.0f && b.w <= 0.0f) {
        DrawSimple(context, r);
        return;
    }
    const float unit = 100.0f / std::max(1e-3f, m_Sprite->pixelsPerUnit());
    float left = b.x * unit, bottom = b.y * unit, right = b.z * unit, top = b.w * unit;
    // Borders larger than the rectangle shrink in proportion.
    if (left + right > r.width && left + right > 0.0f) {
        // With width 30, left 20 and right 40, k is 0.5 and the borders become 10 and 20, leaving
        // a middle column of no width.
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0.0f) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const Rect sr = m_Sprite->rect();
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    // Texture pixels: x left to right, y top to bottom.
    const float us[4] = {sr.xMin(), sr.xMin() + b.x, sr.xMax() - b.z, sr.xMax()};
    // Runs from bottom to top like ys, so pixel y decreases: a sprite at y 0 to 64 with bottom 8
    // and top 16 gives 64, 56, 16, 0.
    const float vs[4] = {sr.yMax(), sr.yMax() - b.y, sr.yMin() + b.w, sr.yMin()};
    const float tw = float(std::max(1, m_Sprite->texture()->width()));
    const float th = float(std::max(1, m_Sprite->texture()->height()));
    const Affine m = transform()->localToWorldMatrix();
    std::array<Vertex, 16> vertices;
    std::array<int, 54> indices;
    std::size_t count = 0;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            vertices[j * 4 + i] = {m.Point(Vec3(xs[i], ys[j])), color(), {us[i] / tw, vs[j] / th}};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Columns and rows of no size, from a missing border or the shrinking above, add no
            // triangles, so count can stay below 54.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const int bl = j * 4 + i, br = bl + 1, tl = bl + 4, tr = tl + 1;
            for (int index : {bl, tl, tr, bl, tr, br})
                indices[count++] = index;
        }
    // Only the first count indices were written; the rest of the array is uninitialised.
    context.DrawTriangles(m_Sprite->texture().get(), vertices, std::span<const int>(indices.data(), count));
}

void Image::DrawFilled(RenderContext& context, const Rect& r) {
    if (m_FillAmount <= 0.0f) return;
    Texture* texture = m_Sprite ? m_Sprite->texture().get() : nullptr;
    const Rect uv = m_Sprite ? m_Sprite->rect() : Rect(0, 0, 1, 1);
    const float tw = texture ? float(std::max(1, texture->width())) : 1.0f;
    const float th = texture ? float(std::max(1, texture->height())) : 1.0f;
    const Mapper map{transform()->localToWorldMatrix(), r, uv};

    if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) {
        Rect part = r;
        if (m_FillMethod == FillMethod::Horizontal) {
            part.width = r.width * m_FillAmount;
            if (m_FillOrigin == 1) part.x = r.xMax() - part.width;
        } else {
            part.height = r.height * m_FillAmount;
            if (m_FillOrigin == 1) part.y = r.yMax() - part.height;
        }
        const std::array<Vertex, 4> vertices{map.At({part.xMin(), part.yMin()}, color(), tw, th),
                                             map.At({part.xMin(), part.yMax()}, color(), tw, th),
                                             map.At({part.xMax(), part.yMax()}, color(), tw, th),
                                             map.At({part.xMax(), part.yMin()}, color(), tw, th)};
        constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
        context.DrawTriangles(texture, vertices, indices);
        return;
    }

    // Radial fills: a sector around a centre, swept from a start angle.
    Vec2 centre = r.center();
    float start = 0.0f;
    float total = 360.0f;
    // Wraps any origin into 0 to 3 so it can index the tables; -1 becomes 3, as % keeps the sign.
    const int o = ((m_FillOrigin % 4) + 4) % 4;
    const bool cw = m_FillClockwise;
    if (m_FillMethod == FillMethod::Radial360) {
        static constexpr float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        start = starts[o];
    } else if (m_FillMethod == FillMethod::Radial180) {
        total = 180.0f;
        const Vec2 centres[4] = {{r.center().x, r.yMin()},
                                 {r.xMin(), r.center().y},
                                 {r.center().x, r.yMax()},
                                 {r.xMax(), r.center().y}};
        // Start rays lie along the edge holding the centre: clockwise from the bottom edge begins
        // at 180, passes 90 and ends at 0.
        static constexpr float cwStart[4] = {180.0f, 90.0f, 0.0f, 270.0f};
        static constexpr float ccwStart[4] = {0.0f, 270.0f, 180.0f, 90.0f};
        centre = centres[o];
        start = cw ? cwStart[o] : ccwStart[o];
    } else {
        total = 90.0f;
        const Vec2 corners[4] = {
            {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        static constexpr float cwStart[4] = {90.0f, 0.0f, 270.0f, 180.0f};
        static constexpr float ccwStart[4] = {0.0f, 270.0f, 180.0f, 90.0f};
        centre = corners[o];
        start = cw ? cwStart[o] : ccwStart[o];
    }
    const float sweep = total * m_FillAmount;
    const float dir = cw ? -1.0f : 1.0f;
    // The rim from the start ray to the end ray: both ray exits and the corners swept between them.
    std::array<std::pair<float, Vec2>, 6> rim;
    std::size_t rimCount = 0;
    rim[rimCount++] = {0.0f, RayExit(centre, start, r)};
    for (Vec2 corner : {Vec2(r.xMin(), r.yMin()), Vec2(r.xMin(), r.yMax()), Vec2(r.xMax(), r.yMax()),
                        Vec2(r.xMax(), r.yMin())}) {
        const Vec2 d = corner - centre;
        // In a 90 degree fill one corner is the centre itself and has no direction.
        if (d.sqrMagnitude() < 1e-8f) continue;
        const float angle = std::atan2(d.y, d.x) * kRad2Deg;
        // Degrees swept from the start ray until this corner is met. On a square filled clockwise
        // from the bottom, the bottom-left corner at -135 gives 45 and the top-left one at 135
        // gives 135.
        const float progress = WrapAngle360(dir * (angle - start));
        // Corners on the start or end ray would double the exit points, so the small margin drops
        // them.
        if (progress > 1e-3f && progress < sweep - 1e-3f) rim[rimCount++] = {progress, corner};
    }
    rim[rimCount++] = {sweep, RayExit(centre, start + dir * sweep, r)};
    // Corners were added in a fixed order, not the sweep's, and the fan needs rising progress.
    for (std::size_t i = 1; i < rimCount; ++i)
        for (std::size_t j = i; j > 0 && rim[j].first < rim[j - 1].first; --j)
            std::swap(rim[j], rim[j - 1]);
    std::array<Vertex, 7> vertices;
    std::array<int, 15> indices;
    vertices[0] = map.At(centre, color(), tw, th);
    for (std::size_t i = 0; i < rimCount; ++i)
        vertices[i + 1] = map.At(rim[i].second, color(), tw, th);
    std::size_t count = 0;
    // Fans out from the centre: a square half filled from the bottom has rim points at 0, 45, 135
    // and 180 degrees, hence three triangles.
    for (int i = 1; i < static_cast<int>(rimCount); ++i)
        for (int index : {0, i, i + 1})
            indices[count++] = index;
    context.DrawTriangles(texture, std::span<const Vertex>(vertices.data(), rimCount + 1),
                          std::span<const int>(indices.data(), count));
}

} // namespace Engine
