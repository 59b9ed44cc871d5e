#pragma once
// Font handles per (font, size, style) and rasterised text runs kept as textures, shared by every Text that
// shows the same run. A run that no Text holds and that was not asked for in a while is released.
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
    std::shared_ptr<Texture> Rasterize(const FontPtr& font, int pixelSize, int style, std::string_view text);

    // Called once per rendered frame: every kKeepFrames frames drops the runs that only the cache holds and
    // that were not asked for during the last kKeepFrames frames.
    void EndFrame();
    // Rasterisations so far (for checking the cache works).
    std::uint64_t rasterCount() const { return m_RasterCount; }
    std::size_t size() const { return m_Runs.size(); }

    static constexpr std::uint64_t kKeepFrames = 120;

private:
    using FontKey = std::tuple<std::uint64_t, int, int>;
    // Font id, pixel size, style bits and the text; looked up by a key viewing the text (no copy).
    using RunKey = std::tuple<std::uint64_t, int, int, std::string>;
    using RunView = std::tuple<std::uint64_t, int, int, std::string_view>;
    struct RunOrder {
        using is_transparent = void;
        template <class K> static RunView View(const K& key) {
            return {std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)};
        }
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            return View(a) < View(b);
        }
    };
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
    std::map<RunKey, RunEntry, RunOrder> m_Runs;
    std::uint64_t m_Frame = 0;
    std::uint64_t m_RasterCount = 0;
};

} // namespace Engine
