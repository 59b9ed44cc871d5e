/*
 * Creates textures from encoded bytes, files or a plain colour, and sprites that cover a texture.
 * The three texture sources each produce an SDL surface and pass it to FromSurface, which takes
 * ownership and brings it to RGBA32, the layout GetPixel relies on. Failures give a null pointer,
 * so callers have to check the result.
 */
#include "engine/Sprite.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace Engine {

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The source is freed before the result is checked, so the caller's surface is gone on the
        // failure path too.
        SDL_FreeSurface(surface);
        if (!rgba) {
            ConsoleWrite(ConsoleLevel::Error,
                         "Texture " + name + " could not be converted: " + SDL_GetError());
            return nullptr;
        }
    }
    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_BLEND);
    // The constructor is private, which rules out std::make_shared here.
    return std::shared_ptr<Texture>(new Texture(rgba, std::move(name)));
}

std::shared_ptr<Texture> Texture::LoadFromMemory(const void* data, std::size_t size, std::string name) {
    if (!data || size == 0) {
        ConsoleWrite(ConsoleLevel::Error, "Texture " + name + " has no data");
        return nullptr;
    }
    // SDL reads straight from the caller's memory without copying it, so data must stay valid
    // until decoding ends. The 1 passed to IMG_Load_RW makes it close the stream, even on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        ConsoleWrite(ConsoleLevel::Error, "Texture " + name + " could not be decoded: " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(surface, std::move(name));
}

std::shared_ptr<Texture> Texture::LoadFromFile(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        ConsoleWrite(ConsoleLevel::Error,
                     "Texture could not be loaded: " + path + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    return FromSurface(surface, path);
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color color, std::string name) {
    // Sizes below 1 are raised to 1, so a 0 by 5 request gives a 1 by 5 texture.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    // Clamps first, then rounds to the nearest byte: 0.5 becomes 127.5 and so 128, and 1.7 becomes
    // 255.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, byte(color.r), byte(color.g), byte(color.b), byte(color.a)));
    return FromSurface(surface, std::move(name));
}

Texture::~Texture() {
    // The renderer is told first, while the texture is still whole, so it can let go of its
    // uploaded copy.
    if (m_GpuOwner) m_GpuOwner->Forget(*this);
    SDL_FreeSurface(m_Surface);
}

int Texture::width() const {
    return m_Surface ? m_Surface->w : 0;
}
int Texture::height() const {
    return m_Surface ? m_Surface->h : 0;
}

Color Texture::GetPixel(int x, int y) const {
    if (!m_Surface || x < 0 || y < 0 || x >= m_Surface->w || y >= m_Surface->h) return Color::clear();
    // Rows are stepped by pitch, since SDL may pad a row beyond width * 4 bytes. Within a row each
    // RGBA32 pixel takes 4 bytes.
    const auto* row = static_cast<const Uint8*>(m_Surface->pixels) + y * m_Surface->pitch;
    const Uint32 pixel = *reinterpret_cast<const Uint32*>(row + x * 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, m_Surface->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, std::string name, Vec2 pivot, Vec4 border,
               float pixelsPerUnit)
    : m_Texture(std::move(texture)), m_Rect(rect), m_Name(std::move(name)), m_Pivot(pivot), m_Border(border),
      m_PixelsPerUnit(pixelsPerUnit) {
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    const Rect rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // Copied before the texture pointer is moved into the sprite below.
    std::string name = texture->name();
    return std::make_shared<Sprite>(std::move(texture), rect, std::move(name));
}

} // namespace Engine
