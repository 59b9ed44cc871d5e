#pragma once
// RenderContext: what a Graphic draws with. Geometry is given in world (canvas) units and mapped to frame
// pixels; the context keeps a clip rectangle stack and an alpha multiplier stack for scopes. Consecutive
// draws of one texture under one clip are gathered into a single geometry call; the buffers are kept from
// frame to frame, so drawing an unchanged scene allocates nothing.
#include "engine/Math.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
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

// What one frame cost the renderer.
struct RenderStats {
    int drawCalls = 0;          // geometry calls handed to SDL
    int textureSwitches = 0;    // calls whose texture differs from the call before
    int textRasterisations = 0; // text runs rasterised during the frame
};

class RenderContext {
public:
    explicit RenderContext(Renderer& renderer);
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // Starts a frame of the given size (clip and alpha stacks empty, counters zero).
    void BeginFrame(float scaleFactor, int frameWidth, int frameHeight);
    // Submits what is gathered; the stats are those of the frame from then on.
    void EndFrame();
    const RenderStats& stats() const { return m_Stats; }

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
    // and the current alpha. An index outside the vertices drops the draw.
    void DrawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    // A quad by its world corners (bottom-left, top-left, top-right, bottom-right).
    void FillQuad(const std::array<Vec3, 4>& corners, const Color& color);
    // A quad showing uvRect (pixels of the texture, origin top-left).
    void DrawTexturedQuad(Texture& texture, const std::array<Vec3, 4>& corners, const Rect& uvRect,
                          const Color& color);

    // Submits the gathered geometry when it uses `texture`, which is about to be destroyed.
    void FlushIfUsing(SDL_Texture* texture);

private:
    void Flush();
    void ApplyClip();

    Renderer& m_Renderer;
    float m_Scale = 1.0f;
    int m_FrameWidth = 1;
    int m_FrameHeight = 1;
    Canvas* m_Canvas = nullptr;
    std::vector<float> m_Alpha;
    std::vector<Rect> m_Clips;

    // The batch being gathered: frame-pixel vertices and their indices, all of one texture (null:
    // untextured).
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices;
    // One draw's vertices while it is checked against the clip.
    std::vector<SDL_Vertex> m_Scratch;
    SDL_Texture* m_BatchTexture = nullptr;
    Texture* m_BatchSource = nullptr;
    // Texture of the last call handed to SDL, for counting switches.
    SDL_Texture* m_LastTexture = nullptr;
    bool m_AnyCall = false;
    std::uint64_t m_RasterAtStart = 0;
    RenderStats m_Stats;
};

} // namespace Engine
