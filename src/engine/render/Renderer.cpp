/*
 * Owns the SDL window, renderer and frame target, and draws a scene graph into a frame of fixed
 * size that is then scaled into the window or kept offscreen. The constructor tries a window, then
 * a hidden GL window, then a plain surface. Render collects the enabled layer canvases, sorts
 * them, walks each one's objects with a shared RenderContext and ends in Present. Textures are
 * uploaded on first use and listed in m_Uploaded, so that either side can be destroyed first
 * without leaving a dangling GPU pointer. Outside Present, m_Target stays the place where the
 * finished frame can be read.
 */
#include "engine/render/Renderer.h"

#include "engine/Canvas.h"
#include "engine/Console.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/SceneGraph.h"
#include "engine/Sprite.h"
#include "engine/render/GlLibraries.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace Engine {
namespace {

// The software fallback is reported once per process, however many renderers fall back.
std::atomic<bool> g_SoftwareReported{false};

bool IsLayer(GameObject* object) {
    auto* canvas = object->GetComponent<Canvas>();
    return canvas && canvas->enabled() && canvas->isLayer();
}

// A component that is not a Behaviour has no switch and counts as enabled.
bool Enabled(Component* component) {
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    return !behaviour || behaviour->enabled();
}

} // namespace

std::uint32_t FramePixels::RGBA(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    // Widened before multiplying so large frames do not overflow int. In a frame 10 wide, pixel
    // (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    // Red ends up in the top byte and alpha in the lowest, so opaque red reads 0xFF0000FF.
    return (std::uint32_t(rgba[i]) << 24) | (std::uint32_t(rgba[i + 1]) << 16) |
           (std::uint32_t(rgba[i + 2]) << 8) | std::uint32_t(rgba[i + 3]);
}

Color FramePixels::At(int x, int y) const {
    const std::uint32_t p = RGBA(x, y);
    return Color::FromBytes(int(p >> 24), int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff));
}

Renderer::Renderer(const RendererOptions& options)
    : m_FrameWidth(std::max(1, options.frameWidth)), m_FrameHeight(std::max(1, options.frameHeight)),
      m_Text(std::make_unique<TextCache>()), m_Context(std::make_unique<RenderContext>(*this)) {
    // SDL gathers queued draws into as few GL calls as it can only when asked to.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Each stage runs only if those before it made nothing, and asking for software skips the GL
    // stage. If all fail, m_Renderer stays null, which Render, Upload, Finish and Capture check
    // for.
    bool made = false;
    std::string why;
    if (!options.headless) {
        made = CreateWindowed(options, why);
        if (!made) ConsoleWrite(ConsoleLevel::Warning, "No window renderer, drawing offscreen: " + why);
    }
    if (!made && !options.software) {
        made = CreateOffscreenGl();
        if (!made) why = SDL_GetError();
    }
    if (!made && !CreateSoftware()) {
        ConsoleWrite(ConsoleLevel::Error, std::string("No renderer: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_Renderer, &info) == 0) {
        m_DriverName = info.name ? info.name : "";
        // Taken from the driver's own flags, because CreateWindowed may itself have fallen back to
        // software.
        m_Software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    if (!m_Software) KeepGlLibrariesLoaded();
    // The exchange returns the old value, so just one renderer in the process sees false and
    // prints the warning.
    if (m_Software && !options.software && !g_SoftwareReported.exchange(true))
        ConsoleWrite(ConsoleLevel::Warning,
                     "No GL context (" + why + "): drawing with the software renderer");
    ConsoleWrite(ConsoleLevel::Info,
                 "Renderer: " + m_DriverName + (m_Headless ? " (offscreen)" : " (window)"));
}

bool Renderer::CreateWindowed(const RendererOptions& options, std::string& why) {
    int w = options.windowWidth, h = options.windowHeight;
    SDL_Rect usable{0, 0, 0, 0};
    // One missing dimension is enough to discard both: 800x0 is sized from the display, not from
    // the 800.
    const bool fit = w <= 0 || h <= 0;
    const bool haveUsable = SDL_GetDisplayUsableBounds(0, &usable) == 0;
    if (fit) {
        const Vec2 size = haveUsable ? FitWindowSize(usable.w, usable.h, m_FrameWidth, m_FrameHeight)
                                     : Vec2(float(m_FrameWidth), float(m_FrameHeight));
        w = static_cast<int>(size.x);
        h = static_cast<int>(size.y);
    }
    m_Window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, w), std::max(1, h), SDL_WINDOW_RESIZABLE);
    if (!m_Window) {
        why = SDL_GetError();
        return false;
    }
    // The display's usable area includes the window's frame: the client area shrinks by the borders.
    int top = 0, left = 0, bottom = 0, right = 0;
    // Borders can be measured only once the window exists, hence this second fit. For a 1920x1080
    // frame on a usable 1920x1040, the first fit gives 1848x1040; a title bar of 30 then reduces
    // it to 1795x1010.
    if (fit && haveUsable && SDL_GetWindowBordersSize(m_Window, &top, &left, &bottom, &right) == 0 &&
        top + left + bottom + right > 0) {
        const Vec2 inner =
            FitWindowSize(usable.w - left - right, usable.h - top - bottom, m_FrameWidth, m_FrameHeight);
        SDL_SetWindowSize(m_Window, static_cast<int>(inner.x), static_cast<int>(inner.y));
        SDL_SetWindowPosition(m_Window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    if (!options.software)
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Also reached when software was asked for, since the accelerated attempt was skipped and the
    // pointer is still null.
    if (!m_Renderer) {
        why = SDL_GetError();
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (m_Renderer)
        m_Target = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                     m_FrameWidth, m_FrameHeight);
    // m_Target is null too when no renderer was made, so this one test covers both failures.
    // DestroyDevice resets the pointers, letting the next stage start from nothing.
    if (!m_Target) {
        why = SDL_GetError();
        DestroyDevice();
        return false;
    }
    // The frame is scaled into the window; smooth rather than blocky.
    SDL_SetTextureScaleMode(m_Target, SDL_ScaleModeLinear);
    m_Headless = false;
    return true;
}

bool Renderer::CreateOffscreenGl() {
    // The window is never shown; it exists to give the accelerated renderer something to be
    // created on.
    m_Window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, m_FrameWidth,
                                m_FrameHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (m_Window)
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    SDL_RendererInfo info{};
    // A renderer that does not report acceleration is refused here, leaving the software case to
    // CreateSoftware.
    const bool accelerated = m_Renderer && SDL_GetRendererInfo(m_Renderer, &info) == 0 &&
                             (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    if (accelerated)
        m_Target = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                     m_FrameWidth, m_FrameHeight);
    if (!m_Target) {
        DestroyDevice();
        return false;
    }
    SDL_SetRenderTarget(m_Renderer, m_Target);
    m_Headless = true;
    return true;
}

bool Renderer::CreateSoftware() {
    // The renderer draws straight into this surface and m_Target stays null, which is how Finish
    // and Capture tell this mode apart. If the renderer cannot be made, the surface is freed by
    // the destructor.
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, m_FrameWidth, m_FrameHeight, 32, SDL_PIXELFORMAT_RGBA32);
    m_Renderer = m_Surface ? SDL_CreateSoftwareRenderer(m_Surface) : nullptr;
    m_Headless = true;
    return m_Renderer != nullptr;
}

// Goes from dependent to owner: the target belongs to the renderer, which in turn draws into the
// surface or window. Null members are skipped, so a half-built device can be torn down too.
void Renderer::DestroyDevice() {
    if (m_Target) SDL_DestroyTexture(m_Target);
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    if (m_Surface) SDL_FreeSurface(m_Surface);
    if (m_Window) SDL_DestroyWindow(m_Window);
    m_Target = nullptr;
    m_Renderer = nullptr;
    m_Surface = nullptr;
    m_Window = nullptr;
}

Renderer::~Renderer() {
    // These Texture objects may outlive the renderer, so their GPU copies are destroyed and their
    // links cleared while the SDL renderer still exists.
    for (Texture* texture : m_Uploaded) {
        if (texture->m_Gpu) SDL_DestroyTexture(texture->m_Gpu);
        texture->m_Gpu = nullptr;
        texture->m_GpuOwner = nullptr;
    }
    m_Uploaded.clear();
    m_Text.reset();
    DestroyDevice();
}

SDL_Texture* Renderer::Upload(Texture& texture) {
    // The usual path: a texture already uploaded here is returned as it is, or refreshed in place
    // if its pixels have changed since.
    if (texture.m_GpuOwner == this && texture.m_Gpu) {
        if (texture.m_GpuVersion != texture.m_PixelsVersion) Reupload(texture);
        return texture.m_Gpu;
    }
    if (!m_Renderer || !texture.m_Surface) return nullptr;
    // A texture has one GPU copy at a time, so another renderer holding it must let go first.
    if (texture.m_GpuOwner) texture.m_GpuOwner->Forget(texture);
    SDL_Texture* gpu = SDL_CreateTextureFromSurface(m_Renderer, texture.m_Surface);
    // No owner is recorded on failure, so the next draw using this texture tries again.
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
    // Stamped before the work, so a failing update is not repeated on each draw but waits for the
    // next pixel change.
    texture.m_GpuVersion = texture.m_PixelsVersion;
    SDL_Surface* surface = texture.m_Surface;
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(texture.m_Gpu, &format, nullptr, &width, &height) != 0) return;
    // The GPU copy may hold another pixel layout than the surface's RGBA.
    const void* pixels = surface->pixels;
    int pitch = surface->pitch;
    // Conversion writes tightly packed rows into a member buffer that is reused between calls. The
    // size comes from the GPU texture, so the surface must still have the dimensions it was
    // uploaded with.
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
    if (texture.m_Gpu) {
        // The pending batch may still point at this texture, so it has to be submitted before the
        // texture is destroyed.
        m_Context->FlushIfUsing(texture.m_Gpu);
        SDL_DestroyTexture(texture.m_Gpu);
    }
    texture.m_Gpu = nullptr;
    texture.m_GpuOwner = nullptr;
    std::erase(m_Uploaded, &texture);
}

void Renderer::SetVSync(int count) {
    // Any positive count means on; offscreen there is no presentation to synchronise.
    if (m_Renderer && !m_Headless) SDL_RenderSetVSync(m_Renderer, count > 0 ? 1 : 0);
}

// Walks parents before children and records that order as the sequence, which settles equal
// sorting orders. An inactive object hides its whole subtree, whereas a disabled canvas only fails
// to become a layer itself and its descendants are still searched.
void Renderer::CollectLayers(GameObject* object) {
    if (!object->activeInHierarchy()) return;
    if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->enabled() && canvas->isLayer())
        m_Layers.push_back({canvas, canvas->sortingOrder(), m_Layers.size()});
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i)
        CollectLayers(t->GetChild(i)->gameObject());
}

void Renderer::DrawNode(GameObject* object, bool layerRoot) {
    if (!object->activeInHierarchy()) return;
    // A nested layer has its own entry in m_Layers; drawing it here as well would show it twice
    // and out of order.
    if (!layerRoot && IsLayer(object)) return;
    // m_Scopes is one stack shared by the whole recursion, and this mark separates the node's own
    // scopes from its ancestors'.
    const std::size_t opened = m_Scopes.size();
    // Scopes open in a pass of their own, so they cover all of this object's graphics whatever the
    // component order, and then its children.
    object->ForEachComponent([&](Component* c) {
        auto* scope = dynamic_cast<RenderScope*>(c);
        if (!scope || !Enabled(c)) return;
        scope->BeginScope(*m_Context);
        m_Scopes.push_back(scope);
    });
    object->ForEachComponent([&](Component* c) {
        if (auto* g = dynamic_cast<Graphic*>(c); g && g->enabled()) g->OnDraw(*m_Context);
    });
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i)
        DrawNode(t->GetChild(i)->gameObject(), false);
    // Closed in reverse, since the context's clip and alpha pops remove the latest push. Each
    // child has already cut the stack back to its own mark, so only this node's scopes remain
    // above opened.
    for (std::size_t i = m_Scopes.size(); i > opened; --i)
        m_Scopes[i - 1]->EndScope(*m_Context);
    m_Scopes.resize(opened);
}

void Renderer::Render(SceneGraph& scene) {
    if (!m_Renderer) return;
    // Bound again each frame because Present leaves the window as the target.
    if (m_Target) SDL_SetRenderTarget(m_Renderer, m_Target);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_Renderer);

    m_Layers.clear();
    for (const auto& root : scene.roots())
        CollectLayers(root.get());
    // Sequence numbers are unique, so this order is the stable one.
    std::sort(m_Layers.begin(), m_Layers.end(), [](const Layer& a, const Layer& b) {
        // Orders 5, 0, 5 with sequences 0, 1, 2 are drawn as sequence 1, then 0, then 2.
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });

    m_Context->BeginFrame(Canvas::ScaleFactorFor(m_FrameWidth, m_FrameHeight), m_FrameWidth, m_FrameHeight);
    for (const Layer& layer : m_Layers) {
        // The list was collected before drawing began, so a canvas may have died by its turn.
        if (!layer.canvas->alive()) continue;
        layer.canvas->FitToScreen();
        m_Context->SetCanvas(layer.canvas);
        DrawNode(layer.canvas->gameObject(), true);
    }
    // Submits the last batch and reads the text count, so it comes before the text cache closes
    // its own frame.
    m_Context->EndFrame();
    m_Text->EndFrame();
    ++m_FramesRendered;
    Present();
}

void Renderer::Present() {
    // Offscreen there is nothing to show; the queued commands are pushed out and the target stays
    // bound.
    if (m_Headless) {
        SDL_RenderFlush(m_Renderer);
        return;
    }
    SDL_SetRenderTarget(m_Renderer, nullptr);
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    // Clearing the whole window to black is what paints the bars around the frame.
    SDL_RenderClear(m_Renderer);
    int ww = 0, wh = 0;
    // This size is in output pixels, whereas letterbox() measures the window in the units of SDL's
    // mouse positions.
    SDL_GetRendererOutputSize(m_Renderer, &ww, &wh);
    const Rect dst =
        Letterbox::Fit(ww, wh, m_FrameWidth, m_FrameHeight).Destination(m_FrameWidth, m_FrameHeight);
    const SDL_FRect target{dst.x, dst.y, dst.width, dst.height};
    // A 1280x720 frame in a 1600x1200 output is scaled by 1.25 to 1600x900 and placed at y = 150.
    SDL_RenderCopyF(m_Renderer, m_Target, nullptr, &target);
    SDL_RenderPresent(m_Renderer);
}

Letterbox Renderer::letterbox() const {
    // The default is the identity, so offscreen a window position is also the frame position.
    if (m_Headless || !m_Window) return {};
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_Window, &ww, &wh);
    return Letterbox::Fit(ww, wh, m_FrameWidth, m_FrameHeight);
}

bool Renderer::WindowToFrame(int wx, int wy, float& fx, float& fy) const {
    if (!m_Headless && m_Window) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(m_Window, &ww, &wh);
        // Without this test a window of zero size would get the identity mapping and yield a
        // plausible position. On false, fx and fy are left untouched.
        if (ww <= 0 || wh <= 0) return false;
    }
    const Vec2 frame = letterbox().WindowToFrame(Vec2(float(wx), float(wy)));
    fx = frame.x;
    fy = frame.y;
    return true;
}

void Renderer::Finish() {
    if (!m_Renderer) return;
    // Only the surface mode has no target, and there flushing runs the queued drawing on the CPU.
    if (!m_Target) {
        SDL_RenderFlush(m_Renderer);
        return;
    }
    // Reading a pixel back waits for the drawing before it.
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_SetRenderTarget(m_Renderer, m_Target);
    SDL_RenderReadPixels(m_Renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    // Restores what Present left bound; offscreen the target itself stays bound.
    if (!m_Headless) SDL_SetRenderTarget(m_Renderer, nullptr);
}

FramePixels Renderer::Capture() {
    FramePixels frame;
    Capture(frame);
    return frame;
}

bool Renderer::Capture(FramePixels& frame) {
    if (!m_Renderer) {
        frame = {};
        return false;
    }
    frame.width = m_FrameWidth;
    frame.height = m_FrameHeight;
    // Resizing keeps the buffer's capacity, so a caller passing the same FramePixels again avoids
    // a new allocation.
    frame.rgba.resize(static_cast<std::size_t>(m_FrameWidth) * m_FrameHeight * 4);
    if (m_Surface) {
        SDL_RenderFlush(m_Renderer);
        SDL_LockSurface(m_Surface);
        // Copied row by row because the surface's pitch may be larger than width * 4, while the
        // result has no padding.
        for (int y = 0; y < m_FrameHeight; ++y)
            std::memcpy(frame.rgba.data() + static_cast<std::size_t>(y) * m_FrameWidth * 4,
                        static_cast<const Uint8*>(m_Surface->pixels) + y * m_Surface->pitch,
                        static_cast<std::size_t>(m_FrameWidth) * 4);
        SDL_UnlockSurface(m_Surface);
        return true;
    }
    // Reads the frame target, not the window, so the result has the frame's size and no bars.
    SDL_SetRenderTarget(m_Renderer, m_Target);
    const bool read = SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(),
                                           m_FrameWidth * 4) == 0;
    if (!m_Headless) SDL_SetRenderTarget(m_Renderer, nullptr);
    // A failed read returns an empty frame instead of stale or partial pixels.
    if (!read) frame = {};
    return read;
}

} // namespace Engine
