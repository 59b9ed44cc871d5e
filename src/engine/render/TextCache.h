#pragma once
// Font handles per (font, size, style) and rasterised text runs kept as textures. A run not drawn for a while
// is released; an unchanged run is rasterised once.
#include "engine/Font.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

struct _TTF_Font;

namespace Engine {

class Texture;

class TextCache {
public:
    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const FontPtr& defaultFont() const { return m_DefaultFont; }

    // Style bits: 1 bold, 2 italic. Null (logged once per font) when the font cannot be opened.
    _TTF_Font* OpenFont(const FontPtr& font, int pixelSize, int style);
    // Width in pixels of a UTF-8 string; 0 when the font cannot be opened.
    int MeasureWidth(const FontPtr& font, int pixelSize, int style, std::string_view text);
    // Line height in pixels.
    int LineHeight(const FontPtr& font, int pixelSize, int style);
    // The run rasterised in white; null for an empty string or a font that cannot be opened.
    Texture* Rasterize(const FontPtr& font, int pixelSize, int style, std::string_view text);

    // Called once per rendered frame: drops runs not used in the last kKeepFrames frames.
    void EndFrame();
    // Rasterisations so far (for checking the cache works).
    std::uint64_t rasterCount() const { return m_RasterCount; }
    std::size_t size() const { return m_Runs.size(); }

    static constexpr std::uint64_t kKeepFrames = 120;

private:
    using FontKey = std::tuple<std::uint64_t, int, int>;
    struct FontEntry {
        FontPtr font; // keeps in-memory bytes alive
        _TTF_Font* handle = nullptr;
    };
    struct RunEntry {
        std::shared_ptr<Texture> texture;
        std::uint64_t lastUsed = 0;
    };

    FontPtr m_DefaultFont;
    std::map<FontKey, FontEntry> m_Fonts;
    std::map<std::tuple<std::uint64_t, int, int, std::string>, RunEntry, std::less<>> m_Runs;
    std::uint64_t m_Frame = 0;
    std::uint64_t m_RasterCount = 0;
};

} // namespace Engine
