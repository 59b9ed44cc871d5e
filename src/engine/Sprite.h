#pragma once
// Texture: RGBA pixels in memory, uploaded to the renderer on first draw and again after its pixels are
// marked changed. Sprite: a rectangle of a texture with a pivot, a nine-slice border and a name; its native
// size is the rectangle's size in pixels.
#include "engine/Math.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

class Renderer;

class Texture {
public:
    // Takes ownership of the surface (converted to RGBA32); nullptr for a null surface.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
    // Decodes PNG (or another format SDL_image reads); nullptr (logged) when the bytes are not an image.
    static std::shared_ptr<Texture> LoadFromMemory(const void* data, std::size_t size, std::string name);
    static std::shared_ptr<Texture> LoadFromFile(const std::string& path);
    // A texture of one colour.
    static std::shared_ptr<Texture> Solid(int width, int height, Color color, std::string name = "solid");
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return m_Name; }
    int width() const;
    int height() const;
    // Pixel at (x, y), origin top-left; clear when outside.
    Color GetPixel(int x, int y) const;
    SDL_Surface* surface() const { return m_Surface; }
    // Tells the renderer that the surface's pixels were written: the next draw uploads them again.
    void MarkPixelsChanged() { ++m_PixelsVersion; }
    // Counts MarkPixelsChanged calls.
    std::uint64_t pixelsVersion() const { return m_PixelsVersion; }

private:
    friend class Renderer;
    Texture(SDL_Surface* surface, std::string name) : m_Surface(surface), m_Name(std::move(name)) {}

    SDL_Surface* m_Surface;
    std::string m_Name;
    // The uploaded copy and the renderer that owns it.
    SDL_Texture* m_Gpu = nullptr;
    Renderer* m_GpuOwner = nullptr;
    std::uint64_t m_PixelsVersion = 0;
    // The pixels version the uploaded copy holds.
    std::uint64_t m_GpuVersion = 0;
};

class Sprite {
public:
    // rect: pixels of the texture, origin top-left. border: nine-slice insets in pixels (left, bottom, right,
    // top).
    Sprite(std::shared_ptr<Texture> texture, Rect rect, std::string name, Vec2 pivot = {0.5f, 0.5f},
           Vec4 border = {}, float pixelsPerUnit = 100.0f);
    // A sprite covering the whole texture, named after it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return m_Texture; }
    const Rect& rect() const { return m_Rect; }
    const std::string& name() const { return m_Name; }
    const Vec2& pivot() const { return m_Pivot; }
    const Vec4& border() const { return m_Border; }
    float pixelsPerUnit() const { return m_PixelsPerUnit; }
    Vec2 nativeSize() const { return {m_Rect.width, m_Rect.height}; }

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_Rect;
    std::string m_Name;
    Vec2 m_Pivot;
    Vec4 m_Border;
    float m_PixelsPerUnit;
};

using SpritePtr = std::shared_ptr<Sprite>;
using TexturePtr = std::shared_ptr<Texture>;

} // namespace Engine
