#pragma once
// Renderer: SDL2 drawing of the scene's canvases into the frame. With a display: a window and an accelerated
// renderer drawing into a render-target texture shown letterboxed; headless: a software renderer on a
// surface.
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
    bool headless = true;
    std::string title;
    int windowWidth = 450;
    int windowHeight = 800;
    int frameWidth = 750;
    int frameHeight = 1334;
};

class Renderer {
public:
    // Falls back to headless (logged) when a window cannot be made.
    explicit Renderer(const RendererOptions& options);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool headless() const { return m_Window == nullptr; }
    // Drawing through SDL's software rasteriser.
    bool software() const { return m_Software; }
    int frameWidth() const { return m_FrameWidth; }
    int frameHeight() const { return m_FrameHeight; }
    SDL_Renderer* sdl() const { return m_Renderer; }
    SDL_Window* window() const { return m_Window; }
    TextCache& text() { return *m_Text; }
    std::uint64_t framesRendered() const { return m_FramesRendered; }

    // Clears, draws every canvas layer of the scene in order, and presents.
    void Render(SceneGraph& scene);
    FramePixels Capture();
    // The GPU copy of a texture, uploaded on first use and refreshed when its pixels changed since.
    SDL_Texture* Upload(Texture& texture);
    void Forget(Texture& texture);
    void SetVSync(int count);
    // Window pixel -> frame pixel through the letterbox (both origin top-left).
    bool WindowToFrame(int wx, int wy, float& fx, float& fy) const;

private:
    void Present();
    // Copies the texture's changed pixels into its GPU copy.
    void Reupload(Texture& texture);

    int m_FrameWidth;
    int m_FrameHeight;
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Surface* m_Surface = nullptr; // headless target
    SDL_Texture* m_Target = nullptr;  // windowed target
    std::unique_ptr<TextCache> m_Text;
    std::vector<Texture*> m_Uploaded;
    std::vector<std::uint8_t> m_ReuploadPixels; // pixels converted for Reupload
    std::uint64_t m_FramesRendered = 0;
    bool m_Software = false;
};

} // namespace Engine
