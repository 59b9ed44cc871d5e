/*
 * Turns world-space triangles into frame-pixel vertices and gathers them into one pending batch
 * that goes to SDL when the texture or clip changes, or the frame ends. Between BeginFrame and
 * EndFrame, DrawTriangles validates, transforms and tints each draw, and the quad helpers feed it.
 * Clip changes go through ApplyClip, which submits the batch before touching SDL's clip, while
 * alpha is baked into the vertices and so never breaks a batch. With the software renderer each
 * draw is submitted at once.
 */
#include "engine/render/RenderContext.h"

#include "engine/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareGeometry.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Clamping comes first so the cast cannot wrap; 0.5 becomes 127.5 and rounds to 128.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

} // namespace

RenderContext::RenderContext(Renderer& renderer) : m_Renderer(renderer) {
}

void RenderContext::BeginFrame(float scaleFactor, int frameWidth, int frameHeight) {
    m_Scale = scaleFactor;
    m_FrameWidth = frameWidth;
    m_FrameHeight = frameHeight;
    m_Canvas = nullptr;
    m_Alpha.clear();
    m_Clips.clear();
    m_Vertices.clear();
    m_Indices.clear();
    m_BatchTexture = nullptr;
    m_BatchSource = nullptr;
    m_LastTexture = nullptr;
    m_AnyCall = false;
    m_Stats = {};
    // The text cache's count runs on across frames, so EndFrame subtracts this starting value.
    m_RasterAtStart = m_Renderer.text().rasterCount();
    ApplyClip();
}

void RenderContext::EndFrame() {
    Flush();
    // Dropping clips left on the stack and applying the empty stack leaves SDL unclipped after the
    // frame.
    m_Clips.clear();
    ApplyClip();
    m_Canvas = nullptr;
    m_Stats.textRasterisations = static_cast<int>(m_Renderer.text().rasterCount() - m_RasterAtStart);
}

// World origin is the frame's centre with y up. At scale 2 in an 800x600 frame, (10, 20) maps to
// (10 * 2 + 400, 300 - 20 * 2) = (420, 260).
Vec2 RenderContext::WorldToFrame(const Vec3& world) const {
    return {world.x * m_Scale + m_FrameWidth * 0.5f, m_FrameHeight * 0.5f - world.y * m_Scale};
}

Vec2 RenderContext::FrameToWorld(Vec2 frame) const {
    return {(frame.x - m_FrameWidth * 0.5f) / m_Scale, (m_FrameHeight * 0.5f - frame.y) / m_Scale};
}

void RenderContext::PushAlpha(float a) {
    // Each entry is the product of all scopes so far, so alpha() needs only the top: pushing 0.5
    // twice leaves 0.25.
    m_Alpha.push_back(alpha() * Clamp01(a));
}

void RenderContext::PopAlpha() {
    if (!m_Alpha.empty()) m_Alpha.pop_back();
}

void RenderContext::PushClip(const std::array<Vec3, 4>& worldCorners) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vec3& c : worldCorners) {
        const Vec2 f = WorldToFrame(c);
        minX = std::min(minX, f.x);
        minY = std::min(minY, f.y);
        maxX = std::max(maxX, f.x);
        maxY = std::max(maxY, f.y);
    }
    PushClipFrameRect(Rect::MinMax(minX, minY, maxX, maxY));
}

void RenderContext::PushClipFrameRect(const Rect& frameRect) {
    Rect r = frameRect;
    if (!m_Clips.empty()) {
        const Rect& top = m_Clips.back();
        const float x0 = std::max(r.xMin(), top.xMin()), y0 = std::max(r.yMin(), top.yMin());
        const float x1 = std::min(r.xMax(), top.xMax()), y1 = std::min(r.yMax(), top.yMax());
        // Rectangles that do not meet collapse to zero size instead of a negative one: 0..10
        // against 20..30 gives 20..20.
        r = Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
    }
    // An unchanged clip is still pushed to keep pops matched, but skips ApplyClip so the batch can
    // go on growing.
    const bool same = !m_Clips.empty() && m_Clips.back() == r;
    m_Clips.push_back(r);
    if (!same) ApplyClip();
}

void RenderContext::PopClip() {
    if (m_Clips.empty()) return;
    // Copied, because a reference into the vector would dangle after pop_back.
    const Rect popped = m_Clips.back();
    m_Clips.pop_back();
    if (m_Clips.empty() || !(m_Clips.back() == popped)) ApplyClip();
}

std::optional<Rect> RenderContext::clip() const {
    if (m_Clips.empty()) return std::nullopt;
    return m_Clips.back();
}

// What is gathered so far was meant for the old clip, so it goes out first.
void RenderContext::ApplyClip() {
    Flush();
    SDL_Renderer* sdl = m_Renderer.sdl();
    if (!sdl) return;
    if (m_Clips.empty()) {
        SDL_RenderSetClipRect(sdl, nullptr);
        return;
    }
    const Rect& r = m_Clips.back();
    // Rounds outwards so partly covered pixels stay visible: 10.4..20.2 becomes 10..21.
    const int x0 = static_cast<int>(std::floor(r.xMin())), y0 = static_cast<int>(std::floor(r.yMin()));
    const int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
    // An empty clip still has to clip everything away; SDL treats a zero-size rectangle as that.
    SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // A rectangle without area is replaced by one pixel outside the frame, which hides everything.
    if (rect.w == 0 || rect.h == 0) rect = SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(sdl, &rect);
}

void RenderContext::DrawTriangles(Texture* texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices) {
    SDL_Renderer* sdl = m_Renderer.sdl();
    if (!sdl || vertices.empty() || indices.size() < 3 || indices.size() % 3 != 0) return;
    const int count = static_cast<int>(vertices.size());
    for (int index : indices)
        if (index < 0 || index >= count) return;
    SDL_Texture* gpu = texture ? m_Renderer.Upload(*texture) : nullptr;
    // A failed upload drops the draw; going on with null would paint it untextured.
    if (texture && !gpu) return;

    // Geometry wholly outside the clip (or the frame) is dropped before it costs a draw.
    Rect visible(0.0f, 0.0f, static_cast<float>(m_FrameWidth), static_cast<float>(m_FrameHeight));
    if (!m_Clips.empty()) visible = m_Clips.back();
    const float a = alpha();
    if (a <= 0.0f) return;
    // Vertices are built aside so that a draw rejected below leaves the pending batch untouched.
    m_Scratch.clear();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vertex& v : vertices) {
        const Vec2 f = WorldToFrame(v.position);
        minX = std::min(minX, f.x);
        minY = std::min(minY, f.y);
        maxX = std::max(maxX, f.x);
        maxY = std::max(maxY, f.y);
        m_Scratch.push_back(
            SDL_Vertex{{f.x, f.y},
                       {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a * a)},
                       {v.uv.x, v.uv.y}});
    }
    if (visible.width <= 0.0f || visible.height <= 0.0f || maxX <= visible.xMin() || minX >= visible.xMax() ||
        maxY <= visible.yMin() || minY >= visible.yMax())
        return;
    // The flush must come before base is read, since it empties the vertex buffer. With 4 vertices
    // already gathered, a quad's index 2 is stored as 6.
    if (gpu != m_BatchTexture) Flush();
    const int base = static_cast<int>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), m_Scratch.begin(), m_Scratch.end());
    m_BatchTexture = gpu;
    m_BatchSource = texture;
    for (int index : indices)
        m_Indices.push_back(base + index);
    // The software rasteriser's work-arounds look at one draw at a time.
    if (m_Renderer.software()) Flush();
}

void RenderContext::Flush() {
    if (m_Indices.empty()) {
        m_Vertices.clear();
        return;
    }
    SDL_Renderer* sdl = m_Renderer.sdl();
    if (m_Renderer.software() && m_BatchSource)
        PrepareSoftwareGeometry(m_Vertices, m_Indices,
                                std::max(m_BatchSource->width(), m_BatchSource->height()));
    SDL_RenderGeometry(sdl, m_BatchTexture, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                       m_Indices.data(), static_cast<int>(m_Indices.size()));
    ++m_Stats.drawCalls;
    // The first call of a frame is no switch; m_AnyCall is needed because a null m_LastTexture
    // also stands for an untextured call.
    if (m_AnyCall && m_BatchTexture != m_LastTexture) ++m_Stats.textureSwitches;
    m_AnyCall = true;
    m_LastTexture = m_BatchTexture;
    m_Vertices.clear();
    m_Indices.clear();
}

void RenderContext::FlushIfUsing(SDL_Texture* texture) {
    if (texture && texture == m_BatchTexture) Flush();
    // A later texture could be given the same address and pass for this one, so the stale pointer
    // is dropped.
    if (texture == m_LastTexture) m_LastTexture = nullptr;
}

namespace {
// Two triangles sharing the diagonal from corner 0 to corner 2.
constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
}

void RenderContext::FillQuad(const std::array<Vec3, 4>& corners, const Color& color) {
    const std::array<Vertex, 4> v{Vertex{corners[0], color, {}}, Vertex{corners[1], color, {}},
                                  Vertex{corners[2], color, {}}, Vertex{corners[3], color, {}}};
    DrawTriangles(nullptr, v, kQuadIndices);
}

void RenderContext::DrawTexturedQuad(Texture& texture, const std::array<Vec3, 4>& corners, const Rect& uvRect,
                                     const Color& color) {
    // The minimum of 1 avoids dividing by zero; pixels 16..32 of a 64-wide texture become u
    // 0.25..0.5.
    const float w = static_cast<float>(std::max(1, texture.width()));
    const float h = static_cast<float>(std::max(1, texture.height()));
    const float u0 = uvRect.xMin() / w, u1 = uvRect.xMax() / w;
    const float v0 = uvRect.yMin() / h, v1 = uvRect.yMax() / h;
    // Corners bottom-left, top-left, top-right, bottom-right; texture rows run top to bottom.
    const std::array<Vertex, 4> v{Vertex{corners[0], color, {u0, v1}}, Vertex{corners[1], color, {u0, v0}},
                                  Vertex{corners[2], color, {u1, v0}}, Vertex{corners[3], color, {u1, v1}}};
    DrawTriangles(&texture, v, kQuadIndices);
}

} // namespace Engine
