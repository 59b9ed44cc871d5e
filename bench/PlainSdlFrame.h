/*
 * Prepares an SDL window, renderer and textures once, then redraws the same picture from them on
 * each call to Frame(). The constructor stops at the first failed SDL start, window or renderer,
 * leaving later handles null, so a caller checks ready() before the first Frame() and reads
 * error() if it is false. Quads and text always go to the target texture first; the offscreen flag
 * then decides between reading it back and presenting it. The destructor copes with a partly built
 * object.
 */
#pragma once
// The reference the frame benchmarks are read against: a plain SDL program, no engine, drawing the same kind
// of 750 x 1334 frame (300 rotated, blended 100 x 100 quads and 50 cached text lines) with the accelerated
// renderer into a render-target texture, then showing it in a window or reading its pixels back.
#include "engine/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace BenchSupport {

class PlainSdlFrame {
public:
    static constexpr int kWidth = 750;
    static constexpr int kHeight = 1334;
    // The window is about 0.6 of the frame in both directions (450 / 750, 800 / 1334), so showing
    // a frame includes scaling it down.
    static constexpr int kWindowWidth = 450;
    static constexpr int kWindowHeight = 800;

    // offscreen: SDL's offscreen video driver (EGL, no X server); otherwise a window on the display.
    explicit PlainSdlFrame(bool offscreen) : m_Offscreen(offscreen) {
        // Has to come before SDL_Init, which picks the driver. Override priority makes it win over
        // a driver named in the environment.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        m_SdlStarted = true;
        TTF_Init();
        m_Window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                    kWindowHeight, offscreen ? SDL_WINDOW_HIDDEN : 0);
        if (!m_Window) return;
        // Target-texture support is asked for because every frame is drawn into m_Target, not
        // straight to the window.
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!m_Renderer) return;
        m_Target =
            SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
        SDL_Surface* quad = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(quad, nullptr, SDL_MapRGBA(quad->format, 230, 150, 50, 255));
        m_Quad = SDL_CreateTextureFromSurface(m_Renderer, quad);
        SDL_FreeSurface(quad);
        SDL_SetTextureBlendMode(m_Quad, SDL_BLENDMODE_BLEND);
        // The fill is opaque, so this gives an alpha of 180 / 255, about 0.7, and every quad has
        // to be blended with what lies below it.
        SDL_SetTextureAlphaMod(m_Quad, 180);
        // If the font cannot be opened, m_Lines stays empty and ready() returns false.
        if (TTF_Font* font = TTF_OpenFont(Engine::Font::kDefaultFontPath, 22)) {
            for (int i = 0; i < 50; ++i) {
                const std::string line =
                    "Line " + std::to_string(i) + ": the tide came in before the lamp was lit";
                SDL_Surface* text = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
                if (!text) continue;
                // The size is kept beside the texture because the surface is freed next and
                // Frame() needs it to draw the line unscaled.
                m_Lines.push_back({SDL_CreateTextureFromSurface(m_Renderer, text), text->w, text->h});
                SDL_FreeSurface(text);
            }
            TTF_CloseFont(font);
        }
        // 750 x 1334 x 4 = 4,002,000 bytes, allocated once so that reading back allocates no
        // buffer per frame.
        m_Pixels.resize(static_cast<std::size_t>(kWidth) * kHeight * 4);
    }
    // Textures go before the renderer that owns them, and the renderer before its window. The
    // checks cover a constructor that returned early.
    ~PlainSdlFrame() {
        for (const Line& line : m_Lines)
            SDL_DestroyTexture(line.texture);
        if (m_Quad) SDL_DestroyTexture(m_Quad);
        if (m_Target) SDL_DestroyTexture(m_Target);
        if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
        if (m_Window) SDL_DestroyWindow(m_Window);
        if (TTF_WasInit()) TTF_Quit();
        if (m_SdlStarted) SDL_Quit();
        // Lifts the override so that a later SDL start in this process is not forced offscreen.
        if (m_Offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    PlainSdlFrame(const PlainSdlFrame&) = delete;
    PlainSdlFrame& operator=(const PlainSdlFrame&) = delete;

    // A non-null target implies a window and a renderer, since it is created after both were
    // checked.
    bool ready() const { return m_Target && m_Quad && m_Lines.size() == 50; }
    const char* error() const { return SDL_GetError(); }

    // Draws one frame and shows it (window) or reads it back (offscreen).
    void Frame() {
        SDL_SetRenderTarget(m_Renderer, m_Target);
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_Renderer);
        for (int i = 0; i < 300; ++i) {
            // 15 columns by 20 rows: quad 17 lands at (94, 64), and the last, 299, at (658, 1216).
            const SDL_FRect dst{static_cast<float>(i % 15 * 47), static_cast<float>(i / 15 * 64), 100, 100};
            SDL_RenderCopyExF(m_Renderer, m_Quad, nullptr, &dst, i * 7 % 360, nullptr, SDL_FLIP_NONE);
        }
        for (int i = 0; i < static_cast<int>(m_Lines.size()); ++i) {
            const SDL_Rect dst{5, i * 26, m_Lines[i].w, m_Lines[i].h};
            SDL_RenderCopy(m_Renderer, m_Lines[i].texture, nullptr, &dst);
        }
        if (m_Offscreen) {
            // Reads the current render target, so it must run before the target is reset. It also
            // makes the frame's drawing finish within the call. The row pitch is 750 x 4 = 3000
            // bytes.
            SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, m_Pixels.data(), kWidth * 4);
            SDL_SetRenderTarget(m_Renderer, nullptr);
            return;
        }
        // Back to the window's own buffer, which is what SDL_RenderPresent shows; the finished
        // texture is then stretched over all of it.
        SDL_SetRenderTarget(m_Renderer, nullptr);
        SDL_RenderClear(m_Renderer);
        SDL_RenderCopy(m_Renderer, m_Target, nullptr, nullptr);
        SDL_RenderPresent(m_Renderer);
    }

private:
    struct Line {
        SDL_Texture* texture;
        int w, h;
    };

    bool m_Offscreen;
    bool m_SdlStarted = false;
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Texture* m_Target = nullptr;
    SDL_Texture* m_Quad = nullptr;
    std::vector<Line> m_Lines;
    std::vector<Uint8> m_Pixels;
};

} // namespace BenchSupport
