#pragma once
// Renderer: SDL2 drawing of the scene's canvases into the frame, with SDL's accelerated (GL) renderer into a
// render-target texture in both modes: shown letterboxed in a window, or headless in a hidden window of SDL's
// offscreen video driver. When no GL context can be made it draws with the software renderer on a surface.
#include "engine/render/Letterbox.h"
#include "engine/render/RenderContext.h"
#include "engine/render/TextCache.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

class SceneGraph;
class Texture;
class Canvas;
class GameObject;
class RenderScope;
struct Color;

// A captured frame: RGBA8, rows top to bottom.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return rgba.empty(); }
    // Channel bytes at (x, y), origin top-left; all zero outside.
    std::uint32_t RGBA(int x, int y) const;
    Color At(int x, int y) const;
};

struct RendererOptions {
    // No window on a display: the frame is drawn offscreen.
    bool headless = true;
    // Draw with SDL's software renderer even where a GL context could be made.
    bool software = false;
    std::string title;
    // Window size in pixels; 0 (either): the largest size of the frame's shape that fits the display.
    int windowWidth = 0;
    int windowHeight = 0;
    int frameWidth = 750;
    int frameHeight = 1334;
};

class Renderer {
public:
    // Falls back to headless (logged) when a window cannot be made, and to the software renderer (logged once
    // per process) when no GL context can be made.
    explicit Renderer(const RendererOptions& options);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // No window on a display.
    bool headless() const { return m_Headless; }
    // Drawing through SDL's software rasteriser.
    bool software() const { return m_Software; }
    // The SDL render driver in use ("opengl", "opengles2", "software"...); empty when there is none.
    const std::string& driverName() const { return m_DriverName; }
    int frameWidth() const { return m_FrameWidth; }
    int frameHeight() const { return m_FrameHeight; }
    SDL_Renderer* sdl() const { return m_Renderer; }
    // The window shown on the display; null when headless.
    SDL_Window* window() const { return m_Headless ? nullptr : m_Window; }
    TextCache& text() { return *m_Text; }
    std::uint64_t framesRendered() const { return m_FramesRendered; }
    // Counters of the last rendered frame.
    const RenderStats& stats() const { return m_Context->stats(); }

    // Clears, draws every canvas layer of the scene in order, and presents.
    void Render(SceneGraph& scene);
    // Blocks until everything handed to the GPU so far is drawn.
    void Finish();
    FramePixels Capture();
    // The same into `frame`, reusing its buffer; false (frame emptied) when nothing could be read.
    bool Capture(FramePixels& frame);
    // The GPU copy of a texture, uploaded on first use and refreshed when its pixels changed since.
    SDL_Texture* Upload(Texture& texture);
    void Forget(Texture& texture);
    void SetVSync(int count);
    // Where the frame sits in the window now (identity when headless).
    Letterbox letterbox() const;
    // Window pixel -> frame pixel through the letterbox (both origin top-left).
    bool WindowToFrame(int wx, int wy, float& fx, float& fy) const;

private:
    struct Layer {
        Canvas* canvas;
        int order;
        std::size_t sequence;
    };

    bool CreateWindowed(const RendererOptions& options, std::string& why);
    bool CreateOffscreenGl();
    bool CreateSoftware();
    void DestroyDevice();
    void CollectLayers(GameObject* object);
    void DrawNode(GameObject* object, bool layerRoot);
    void Present();
    // Copies the texture's changed pixels into its GPU copy.
    void Reupload(Texture& texture);

    int m_FrameWidth;
    int m_FrameHeight;
    bool m_Headless = true;
    bool m_Software = false;
    std::string m_DriverName;
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Surface* m_Surface = nullptr; // software target
    SDL_Texture* m_Target = nullptr;  // GL target
    std::unique_ptr<TextCache> m_Text;
    std::unique_ptr<RenderContext> m_Context;
    std::vector<Texture*> m_Uploaded;
    std::vector<std::uint8_t> m_ReuploadPixels; // pixels converted for Reupload
    // Kept between frames so the draw walk allocates nothing once warm.
    std::vector<Layer> m_Layers;
    std::vector<RenderScope*> m_Scopes;
    std::uint64_t m_FramesRendered = 0;
};

} // namespace Engine
