/*
 * Turns strings into white textures, keeping opened fonts and finished runs so that a repeated
 * request costs a map lookup. Rasterize tries the runs first and opens a font only on a miss. Each
 * hit stamps the run with the frame counter that EndFrame advances; fonts stay open until the
 * cache is destroyed.
 */
#include "engine/render/TextCache.h"

#include "engine/Console.h"
#include "engine/Sprite.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace Engine {

TextCache::TextCache() : m_DefaultFont(Font::FromFile(Font::kDefaultFontPath)) {
}

TextCache::~TextCache() {
    m_Runs.clear();
    // Failed opens left null handles here. Each font is closed while its entry still keeps the
    // in-memory bytes alive.
    for (auto& [key, entry] : m_Fonts)
        if (entry.handle) TTF_CloseFont(entry.handle);
    m_Fonts.clear();
}

_TTF_Font* TextCache::OpenFont(const FontPtr& requested, int pixelSize, int style) {
    const FontPtr& font = requested ? requested : m_DefaultFont;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    const FontKey key{font->id(), pixelSize, style};
    auto it = m_Fonts.find(key);
    if (it != m_Fonts.end()) return it->second.handle;
    // Nothing is stored here, so the same request can succeed once SDL_ttf is initialised.
    if (!TTF_WasInit()) return nullptr;
    TTF_Font* handle = nullptr;
    if (font->inMemory()) {
        SDL_RWops* rw = SDL_RWFromConstMem(font->bytes().data(), static_cast<int>(font->bytes().size()));
        handle = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    } else {
        handle = TTF_OpenFont(font->path().c_str(), pixelSize);
    }
    if (!handle) {
        bool logged = false;
        // Runs before the new entry is stored: a font's first failure finds no null handle and
        // logs, a later one at another size stays quiet.
        for (const auto& [k, entry] : m_Fonts)
            if (std::get<0>(k) == font->id() && !entry.handle) logged = true;
        if (!logged)
            ConsoleWrite(ConsoleLevel::Error,
                         "Font could not be opened: " + font->name() + " (" + TTF_GetError() + ")");
    } else {
        int ttfStyle = TTF_STYLE_NORMAL;
        if (style & 1) ttfStyle |= TTF_STYLE_BOLD;
        if (style & 2) ttfStyle |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(handle, ttfStyle);
    }
    // A null handle is stored too, so a failed font is not retried at this size and style.
    m_Fonts.emplace(key, FontEntry{font, handle});
    return handle;
}

int TextCache::MeasureWidth(const FontPtr& font, int pixelSize, int style, std::string_view text) {
    if (text.empty()) return 0;
    TTF_Font* handle = OpenFont(font, pixelSize, style);
    if (!handle) return 0;
    int w = 0, h = 0;
    const std::string copy(text);
    if (TTF_SizeUTF8(handle, copy.c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextCache::LineHeight(const FontPtr& font, int pixelSize, int style) {
    TTF_Font* handle = OpenFont(font, pixelSize, style);
    return handle ? TTF_FontLineSkip(handle) : 0;
}

std::shared_ptr<Texture> TextCache::Rasterize(const FontPtr& requested, int pixelSize, int style,
                                              std::string_view text) {
    if (text.empty()) return nullptr;
    const FontPtr& font = requested ? requested : m_DefaultFont;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto it = m_Runs.find(RunView(font->id(), pixelSize, style, text));
    if (it != m_Runs.end()) {
        it->second.lastUsed = m_Frame;
        return it->second.texture;
    }
    TTF_Font* handle = OpenFont(font, pixelSize, style);
    if (!handle) return nullptr;
    RunKey key(font->id(), pixelSize, style, std::string(text));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(handle, std::get<3>(key).c_str(), SDL_Color{255, 255, 255, 255});
    ++m_RasterCount;
    if (!surface) {
        ConsoleWrite(ConsoleLevel::Warning, std::string("Text could not be rasterised: ") + TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<Texture> texture = Texture::FromSurface(surface, "text");
    if (!texture) return nullptr;
    m_Runs.emplace(std::move(key), RunEntry{texture, m_Frame});
    return texture;
}

void TextCache::EndFrame() {
    if (++m_Frame % kKeepFrames != 0) return;
    // A use count of 1 means only the cache holds the texture. A run last used at frame 119
    // survives the check at 120 and goes at 240 (age 121); one last used at 120 has age 120 there
    // and stays until 360 at least.
    std::erase_if(m_Runs, [this](const auto& entry) {
        return entry.second.texture.use_count() == 1 && m_Frame - entry.second.lastUsed > kKeepFrames;
    });
}

} // namespace Engine
