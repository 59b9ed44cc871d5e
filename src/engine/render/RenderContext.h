#pragma once
// RenderContext: what a Graphic draws with. Geometry is given in world (canvas) units and mapped to frame
// pixels; the context keeps a clip rectangle stack and an alpha multiplier stack for scopes.
#include "engine/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class Renderer;
class Texture;
class Canvas;

struct Vertex {
    Vec3 position; // world units
    Color color;
    Vec2 uv; // 0..1 across the texture, origin top-left
};

class RenderContext {
public:
    RenderContext(Renderer& renderer, float scaleFactor, int frameWidth, int frameHeight);

    Renderer& renderer() { return m_Renderer; }
    float scaleFactor() const { return m_Scale; }
    int frameWidth() const { return m_FrameWidth; }
    int frameHeight() const { return m_FrameHeight; }
    // The canvas being drawn.
    Canvas* canvas() const { return m_Canvas; }
    void SetCanvas(Canvas* canvas) { m_Canvas = canvas; }

    // World units -> frame pixels (origin top-left, y down).
    Vec2 WorldToFrame(const Vec3& world) const;
    // Frame pixels -> world units.
    Vec2 FrameToWorld(Vec2 frame) const;

    // Multiplies the alpha of everything drawn until the matching pop.
    void PushAlpha(float alpha);
    void PopAlpha();
    float alpha() const { return m_Alpha.empty() ? 1.0f : m_Alpha.back(); }
    // Intersects the clip with a world-space rectangle given by its four corners (their bounding box) until
    // the matching pop.
    void PushClip(const std::array<Vec3, 4>& worldCorners);
    void PushClipFrameRect(const Rect& frameRect);
    void PopClip();
    // Current clip in frame pixels; empty when unclipped.
    std::optional<Rect> clip() const;

    // Triangles (indices into vertices, three per triangle) with an optional texture, tinted by vertex colour
    // and the current alpha.
    void DrawTriangles(Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices);
    // A quad by its world corners (bottom-left, top-left, top-right, bottom-right).
    void FillQuad(const std::array<Vec3, 4>& corners, const Color& color);
    // A quad showing uvRect (pixels of the texture, origin top-left).
    void DrawTexturedQuad(Texture& texture, const std::array<Vec3, 4>& corners, const Rect& uvRect,
                          const Color& color);

private:
    void ApplyClip();

    Renderer& m_Renderer;
    float m_Scale;
    int m_FrameWidth;
    int m_FrameHeight;
    Canvas* m_Canvas = nullptr;
    std::vector<float> m_Alpha;
    std::vector<Rect> m_Clips;
};

} // namespace Engine
