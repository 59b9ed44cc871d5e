#include "engine/render/Renderer.h"

#include "engine/Canvas.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/SceneGraph.h"
#include "engine/Sprite.h"
#include "engine/render/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

struct Layer {
    Canvas* canvas;
    int order;
    std::size_t sequence;
};

void CollectLayers(GameObject* object, std::vector<Layer>& layers) {
    if (!object->activeInHierarchy()) return;
    if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->enabled() && canvas->isLayer())
        layers.push_back({canvas, canvas->sortingOrder(), layers.size()});
    for (int i = 0; i < object->transform()->childCount(); ++i)
        CollectLayers(object->transform()->GetChild(i)->gameObject(), layers);
}

void DrawNode(GameObject* object, RenderContext& context, bool layerRoot) {
    if (!object->activeInHierarchy()) return;
    if (!layerRoot)
        if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->enabled() && canvas->isLayer())
            return;
    std::vector<RenderScope*> scopes;
    for (Component* c : object->GetAllComponents()) {
        auto* scope = dynamic_cast<RenderScope*>(c);
        if (!scope) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->enabled()) continue;
        scope->BeginScope(context);
        scopes.push_back(scope);
    }
    for (Component* c : object->GetAllComponents())
        if (auto* g = dynamic_cast<Graphic*>(c); g && g->enabled()) g->OnDraw(context);
    for (int i = 0; i < object->transform()->childCount(); ++i)
        DrawNode(object->transform()->GetChild(i)->gameObject(), context, false);
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it)
        (*it)->EndScope(context);
}

} // namespace

std::uint32_t FramePixels::RGBA(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return (std::uint32_t(rgba[i]) << 24) | (std::uint32_t(rgba[i + 1]) << 16) |
           (std::uint32_t(rgba[i + 2]) << 8) | std::uint32_t(rgba[i + 3]);
}

Color FramePixels::At(int x, int y) const {
    const std::uint32_t p = RGBA(x, y);
    return Color::FromBytes(int(p >> 24), int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff));
}

Renderer::Renderer(const RendererOptions& options)
    : m_FrameWidth(std::max(1, options.frameWidth)), m_FrameHeight(std::max(1, options.frameHeight)),
      m_Text(std::make_unique<TextCache>()) {
    if (!options.headless) {
        m_Window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(1, options.windowWidth), std::max(1, options.windowHeight),
                                    SDL_WINDOW_RESIZABLE);
        if (m_Window) {
            m_Renderer =
                SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
            if (!m_Renderer)
                m_Renderer =
                    SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
            if (m_Renderer)
                m_Target = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                             m_FrameWidth, m_FrameHeight);
        }
        if (!m_Target) {
            ConsoleWrite(ConsoleLevel::Warning,
                         std::string("No window renderer, drawing offscreen: ") + SDL_GetError());
            if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
            if (m_Window) SDL_DestroyWindow(m_Window);
            m_Renderer = nullptr;
            m_Window = nullptr;
        }
    }
    if (!m_Window) {
        m_Surface =
            SDL_CreateRGBSurfaceWithFormat(0, m_FrameWidth, m_FrameHeight, 32, SDL_PIXELFORMAT_RGBA32);
        m_Renderer = m_Surface ? SDL_CreateSoftwareRenderer(m_Surface) : nullptr;
        if (!m_Renderer) ConsoleWrite(ConsoleLevel::Error, std::string("No renderer: ") + SDL_GetError());
    }
    if (m_Renderer) {
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info{};
        m_Software = SDL_GetRendererInfo(m_Renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
}

Renderer::~Renderer() {
    for (Texture* texture : m_Uploaded) {
        if (texture->m_Gpu) SDL_DestroyTexture(texture->m_Gpu);
        texture->m_Gpu = nullptr;
        texture->m_GpuOwner = nullptr;
    }
    m_Uploaded.clear();
    m_Text.reset();
    if (m_Target) SDL_DestroyTexture(m_Target);
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    if (m_Surface) SDL_FreeSurface(m_Surface);
    if (m_Window) SDL_DestroyWindow(m_Window);
}

SDL_Texture* Renderer::Upload(Texture& texture) {
    if (texture.m_GpuOwner == this && texture.m_Gpu) {
        if (texture.m_GpuVersion != texture.m_PixelsVersion) Reupload(texture);
        return texture.m_Gpu;
    }
    if (!m_Renderer || !texture.m_Surface) return nullptr;
    if (texture.m_GpuOwner) texture.m_GpuOwner->Forget(texture);
    SDL_Texture* gpu = SDL_CreateTextureFromSurface(m_Renderer, texture.m_Surface);
    if (!gpu) {
        ConsoleWrite(ConsoleLevel::Warning,
                     "Texture " + texture.name() + " could not be uploaded: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    texture.m_Gpu = gpu;
    texture.m_GpuOwner = this;
    texture.m_GpuVersion = texture.m_PixelsVersion;
    m_Uploaded.push_back(&texture);
    return gpu;
}

void Renderer::Reupload(Texture& texture) {
    texture.m_GpuVersion = texture.m_PixelsVersion;
    SDL_Surface* surface = texture.m_Surface;
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(texture.m_Gpu, &format, nullptr, &width, &height) != 0) return;
    // The GPU copy may hold another pixel layout than the surface's RGBA.
    const void* pixels = surface->pixels;
    int pitch = surface->pitch;
    if (format != surface->format->format) {
        pitch = width * SDL_BYTESPERPIXEL(format);
        m_ReuploadPixels.resize(static_cast<std::size_t>(pitch) * height);
        SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch, format,
                          m_ReuploadPixels.data(), pitch);
        pixels = m_ReuploadPixels.data();
    }
    if (SDL_UpdateTexture(texture.m_Gpu, nullptr, pixels, pitch) != 0)
        ConsoleWrite(ConsoleLevel::Warning,
                     "Texture " + texture.name() + " could not be uploaded again: " + SDL_GetError());
}

void Renderer::Forget(Texture& texture) {
    if (texture.m_GpuOwner != this) return;
    if (texture.m_Gpu) SDL_DestroyTexture(texture.m_Gpu);
    texture.m_Gpu = nullptr;
    texture.m_GpuOwner = nullptr;
    std::erase(m_Uploaded, &texture);
}

void Renderer::SetVSync(int count) {
    if (m_Renderer && m_Window) SDL_RenderSetVSync(m_Renderer, count > 0 ? 1 : 0);
}

void Renderer::Render(SceneGraph& scene) {
    if (!m_Renderer) return;
    if (m_Target) SDL_SetRenderTarget(m_Renderer, m_Target);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_Renderer);

    std::vector<Layer> layers;
    std::vector<GameObject*> roots;
    for (const auto& root : scene.roots())
        roots.push_back(root.get());
    for (GameObject* root : roots)
        CollectLayers(root, layers);
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer& a, const Layer& b) { return a.order < b.order; });

    RenderContext context(*this, Canvas::ScaleFactorFor(m_FrameWidth, m_FrameHeight), m_FrameWidth,
                          m_FrameHeight);
    for (const Layer& layer : layers) {
        if (!layer.canvas->alive()) continue;
        layer.canvas->FitToScreen();
        context.SetCanvas(layer.canvas);
        DrawNode(layer.canvas->gameObject(), context, true);
    }
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_Text->EndFrame();
    ++m_FramesRendered;
    Present();
}

void Renderer::Present() {
    if (!m_Window) {
        SDL_RenderFlush(m_Renderer);
        return;
    }
    SDL_SetRenderTarget(m_Renderer, nullptr);
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_Renderer);
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(m_Renderer, &ww, &wh);
    const float scale = std::min(ww / float(m_FrameWidth), wh / float(m_FrameHeight));
    SDL_Rect dst{int((ww - m_FrameWidth * scale) / 2), int((wh - m_FrameHeight * scale) / 2),
                 int(m_FrameWidth * scale), int(m_FrameHeight * scale)};
    SDL_RenderCopy(m_Renderer, m_Target, nullptr, &dst);
    SDL_RenderPresent(m_Renderer);
}

bool Renderer::WindowToFrame(int wx, int wy, float& fx, float& fy) const {
    if (!m_Window) {
        fx = float(wx);
        fy = float(wy);
        return true;
    }
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_Window, &ww, &wh);
    if (ww <= 0 || wh <= 0) return false;
    const float scale = std::min(ww / float(m_FrameWidth), wh / float(m_FrameHeight));
    const float ox = (ww - m_FrameWidth * scale) / 2, oy = (wh - m_FrameHeight * scale) / 2;
    fx = (wx - ox) / scale;
    fy = (wy - oy) / scale;
    return true;
}

FramePixels Renderer::Capture() {
    FramePixels frame;
    if (!m_Renderer) return frame;
    frame.width = m_FrameWidth;
    frame.height = m_FrameHeight;
    frame.rgba.resize(static_cast<std::size_t>(m_FrameWidth) * m_FrameHeight * 4);
    if (m_Surface) {
        SDL_RenderFlush(m_Renderer);
        SDL_LockSurface(m_Surface);
        for (int y = 0; y < m_FrameHeight; ++y)
            std::memcpy(frame.rgba.data() + static_cast<std::size_t>(y) * m_FrameWidth * 4,
                        static_cast<const Uint8*>(m_Surface->pixels) + y * m_Surface->pitch,
                        static_cast<std::size_t>(m_FrameWidth) * 4);
        SDL_UnlockSurface(m_Surface);
    } else {
        SDL_SetRenderTarget(m_Renderer, m_Target);
        if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(),
                                 m_FrameWidth * 4) != 0)
            frame = {};
        SDL_SetRenderTarget(m_Renderer, nullptr);
    }
    return frame;
}

} // namespace Engine
