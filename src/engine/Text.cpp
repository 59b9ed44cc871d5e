/*
 * Lays out text with optional colour tags and draws it as textured quads. The text is cut into
 * coloured spans, then into tokens, which BuildLayout fills into lines and merges into runs of one
 * span each. Layout sizes are in canvas units, while glyphs are measured and rasterised in pixels,
 * hence the divisions by scale. Text caches the layout and one texture per run; setters invalidate
 * the layout, and rebuilding it drops the textures, since these are matched to runs by index.
 */
#include "engine/Text.h"

#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

struct Span {
    std::string text;
    // Empty means the text was outside any colour tag and takes the component's own colour.
    std::optional<Color> color;
};

std::optional<Color> ParseColor(std::string_view value) {
    // Strips one matching pair of quotes; the size check keeps a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 255, so six digits give an opaque colour and eight set it explicitly.
        unsigned channels[4] = {0, 0, 0, 255};
        // Takes two digits per channel: "#ff8000" gives 255, 128, 0 and keeps alpha 255. Any
        // character that is not a hex digit rejects the whole value.
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            unsigned v = 0;
            for (std::size_t k = 0; k < 2; ++k) {
                const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(hex[i + k])));
                if (c >= '0' && c <= '9')
                    v = v * 16 + unsigned(c - '0');
                else if (c >= 'a' && c <= 'f')
                    v = v * 16 + unsigned(c - 'a' + 10);
                else
                    return std::nullopt;
            }
            channels[i / 2] = v;
        }
        return Color::FromBytes(int(channels[0]), int(channels[1]), int(channels[2]), int(channels[3]));
    }
    static const std::pair<const char*, Color> names[] = {
        {"red", Color(1, 0, 0)},
        {"green", Color(0, 0.5f, 0)},
        {"blue", Color(0, 0, 1)},
        {"black", Color(0, 0, 0)},
        {"white", Color(1, 1, 1)},
        {"yellow", Color(1, 1, 0)},
        {"orange", Color(1, 0.647f, 0)},
        {"purple", Color(0.5f, 0, 0.5f)},
        {"grey", Color(0.5f, 0.5f, 0.5f)},
        {"gray", Color(0.5f, 0.5f, 0.5f)},
        {"cyan", Color(0, 1, 1)},
        {"magenta", Color(1, 0, 1)},
        {"brown", Color(0.647f, 0.165f, 0.165f)},
    };
    std::string lower;
    for (char c : value)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const auto& [name, color] : names)
        if (lower == name) return color;
    return std::nullopt;
}

// Splits rich text into coloured spans; tags that are not understood stay as text.
std::vector<Span> ParseSpans(const std::string& text, bool rich) {
    std::vector<Span> spans;
    if (!rich) {
        spans.push_back({text, std::nullopt});
        return spans;
    }
    // Open colour tags, innermost last, so closing one brings back the colour around it.
    std::vector<Color> stack;
    std::string current;
    // Has to run before the stack changes, because the collected text belongs to the colour in
    // force until then. In "a<color=red>b</color>c" it emits a plain, b red and c plain.
    auto flush = [&] {
        if (current.empty()) return;
        spans.push_back({current, stack.empty() ? std::nullopt : std::optional<Color>(stack.back())});
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                const std::string_view tag(text.data() + i + 1, close - i - 1);
                bool handled = true;
                if (tag.starts_with("color=")) {
                    if (auto c = ParseColor(tag.substr(6))) {
                        flush();
                        stack.push_back(*c);
                    } else {
                        // An unreadable colour leaves the tag visible as text and pushes nothing.
                        handled = false;
                    }
                } else if (tag == "/color") {
                    flush();
                    // A closing tag without an opening one is still removed from the text.
                    if (!stack.empty()) stack.pop_back();
                } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" ||
                           (tag.starts_with("size=") && tag.size() > 5)) {
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Also reached by a '<' that begins no known tag. Only that character is taken, so a valid
        // tag further on is still found.
        current.push_back(text[i]);
        ++i;
    }
    flush();
    return spans;
}

// Gives the byte count announced by a UTF-8 lead byte. A stray continuation or invalid byte counts
// as 1, so callers always move forward.
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// Wide scripts break between any two characters.
bool BreaksAnywhere(std::string_view ch) {
    // Every four-byte character is treated as wide; one- and two-byte characters never are.
    if (ch.size() == 4) return true;
    if (ch.size() != 3) return false;
    const unsigned char b0 = static_cast<unsigned char>(ch[0]);
    // Joins the payload bits of three UTF-8 bytes: E4 B8 AD gives 0x4000 + 0xE00 + 0x2D = 0x4E2D,
    // which lies in the first range below.
    const unsigned cp = ((b0 & 0x0F) << 12) | ((static_cast<unsigned char>(ch[1]) & 0x3F) << 6) |
                        (static_cast<unsigned char>(ch[2]) & 0x3F);
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

// A piece of a word in one span: the words of a line coloured character by character are several pieces.
struct Piece {
    std::string text;
    // Index into the span list, from which the colour is looked up once lines are built.
    int span;
};

// What line breaking places: a word (unbroken across colour spans), a space, a line break, or one wide
// character that may break on either side.
struct Token {
    std::vector<Piece> pieces;
    bool space = false;
    bool newline = false;
    bool wide = false;

    std::string Joined() const {
        std::string joined;
        for (const Piece& piece : pieces)
            joined += piece.text;
        return joined;
    }
};

std::vector<Token> Tokenize(const std::vector<Span>& spans) {
    std::vector<Token> tokens;
    for (int s = 0; s < static_cast<int>(spans.size()); ++s) {
        const std::string& t = spans[static_cast<std::size_t>(s)].text;
        std::size_t i = 0;
        while (i < t.size()) {
            // Limited to the bytes left, so a character cut off at the end of a span does not read
            // past it.
            const std::size_t len = std::min(Utf8Length(static_cast<unsigned char>(t[i])), t.size() - i);
            const std::string ch(t.data() + i, len);
            if (ch == "\n") {
                // A line break carries no pieces, which is why the word branch below must rule it
                // out before calling pieces.back().
                tokens.push_back({{}, false, true});
            } else if (ch == " " || ch == "\t") {
                tokens.push_back({{{ch, s}}, true});
            } else if (BreaksAnywhere(ch)) {
                tokens.push_back({{{ch, s}}, false, false, true});
            } else if (!tokens.empty() && !tokens.back().space && !tokens.back().newline &&
                       !tokens.back().wide) {
                std::vector<Piece>& pieces = tokens.back().pieces;
                // The word goes on across a colour change: "ab" in red followed by "cd" in blue is
                // one token with two pieces, so no line break can fall between them.
                if (pieces.back().span == s)
                    pieces.back().text += ch;
                else
                    pieces.push_back({ch, s});
            } else {
                tokens.push_back({{{ch, s}}});
            }
            i += len;
        }
    }
    return tokens;
}

int StyleBits(FontStyle style) {
    switch (style) {
    case FontStyle::Bold:
        return 1;
    case FontStyle::Italic:
        return 2;
    case FontStyle::BoldAndItalic:
        return 3;
    default:
        return 0;
    }
}

TextLayout BuildLayout(const std::string& text, bool rich, const FontPtr& font, int fontSize, FontStyle style,
                       float lineSpacing, float maxWidth, float scale) {
    TextLayout layout;
    App* app = App::Instance();
    if (!app || text.empty()) return layout;
    TextCache& cache = app->renderer().text();
    // 14 at scale 1.5 is rasterised at 21 pixels. The minimum of 1 guards against very small
    // scales.
    const int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    const int bits = StyleBits(style);
    // Measures at the real pixel size and converts back, so 30 pixels at scale 1.5 count as 20
    // units.
    auto measure = [&](std::string_view s) { return cache.MeasureWidth(font, px, bits, s) / scale; };
    layout.lineHeight = cache.LineHeight(font, px, bits) / scale * lineSpacing;

    const std::vector<Span> spans = ParseSpans(text, rich);
    std::vector<Token> tokens = Tokenize(spans);

    // Lines of pieces, filled greedily word by word; a word wider than the line is split by characters.
    struct Line {
        std::vector<Piece> pieces;
        std::vector<bool> spaces; // per piece
        float width = 0.0f;
    };
    // Starts with one line, so lines.back() is valid throughout.
    std::vector<Line> lines(1);
    auto newLine = [&] { lines.emplace_back(); };
    auto place = [&](const Token& token, float w) {
        Line& line = lines.back();
        // Spaces at the start of a later line are dropped, after an explicit line break as well;
        // the first line keeps its indentation.
        if (token.space && line.pieces.empty() && lines.size() > 1) return;
        for (const Piece& piece : token.pieces) {
            line.pieces.push_back(piece);
            line.spaces.push_back(token.space);
        }
        line.width += w;
    };
    // A small tolerance, so that rounding does not wrap a word that fits exactly.
    const float limit = maxWidth + 0.01f;
    for (const Token& token : tokens) {
        if (token.newline) {
            newLine();
            continue;
        }
        // The whole word is measured in one go, across its colour pieces.
        const float w = measure(token.Joined());
        // A maxWidth of 0 turns wrapping off. Spaces never cause a break but do count: with a
        // limit of 100, a 60 wide word, a 5 wide space and a 38 wide word make 103, so the last
        // word moves down.
        if (maxWidth > 0.0f && !token.space && lines.back().width + w > limit) {
            // An empty line is reused, so an overlong word does not leave a blank line before it.
            if (!lines.back().pieces.empty()) newLine();
            if (w > limit) {
                for (const Piece& piece : token.pieces) {
                    std::size_t i = 0;
                    while (i < piece.text.size()) {
                        const std::size_t len = std::min(
                            Utf8Length(static_cast<unsigned char>(piece.text[i])), piece.text.size() - i);
                        Token glyph{{{piece.text.substr(i, len), piece.span}}};
                        const float gw = measure(glyph.pieces.front().text);
                        // A character wider than the limit still goes on a line of its own, which
                        // keeps the loop from adding lines forever.
                        if (!lines.back().pieces.empty() && lines.back().width + gw > limit) newLine();
                        place(glyph, gw);
                        i += len;
                    }
                }
                continue;
            }
        }
        place(token, w);
    }

    for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
        Line& entry = lines[static_cast<std::size_t>(line)];
        auto& list = entry.pieces;
        // Trailing spaces are removed so they do not shift centred or right-aligned lines. The two
        // lists are popped together to stay in step.
        while (!list.empty() && entry.spaces[list.size() - 1]) {
            list.pop_back();
            entry.spaces.pop_back();
        }
        float x = 0.0f;
        std::size_t i = 0;
        while (i < list.size()) {
            TextRun run;
            const int span = list[i].span;
            // Neighbouring pieces of one span, spaces included, become a single run and so a
            // single texture.
            while (i < list.size() && list[i].span == span)
                run.text += list[i++].text;
            const auto& color = spans[static_cast<std::size_t>(span)].color;
            run.tinted = color.has_value();
            run.color = color.value_or(Color::white());
            run.x = x;
            // Measured again as a whole, since the width of joined text need not equal the sum of
            // its parts.
            run.width = measure(run.text);
            run.line = line;
            x += run.width;
            layout.runs.push_back(std::move(run));
        }
        // Blank lines get an entry of 0 too, so that run.line can index this list.
        layout.lineWidths.push_back(x);
        layout.width = std::max(layout.width, x);
    }
    layout.height = layout.lineHeight * static_cast<float>(lines.size());
    return layout;
}

} // namespace

void Text::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    Invalidate();
}

void Text::SetFont(FontPtr font) {
    m_Font = std::move(font);
    // Invalidates even for the same font, unlike the other setters, which return early when
    // nothing changed.
    Invalidate();
}

void Text::SetFontSize(int size) {
    size = std::max(1, size);
    if (size == m_FontSize) return;
    m_FontSize = size;
    Invalidate();
}

void Text::SetFontStyle(FontStyle style) {
    if (style == m_FontStyle) return;
    m_FontStyle = style;
    Invalidate();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == m_HorizontalOverflow) return;
    m_HorizontalOverflow = mode;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == m_LineSpacing) return;
    m_LineSpacing = spacing;
    Invalidate();
}

void Text::SetSupportRichText(bool rich) {
    if (rich == m_RichText) return;
    m_RichText = rich;
    Invalidate();
}

const TextLayout& Text::layout() {
    const RectTransform* rt = rectTransform();
    // A width of 0 stands for no wrapping, used for the overflow mode or when there is no rect
    // transform.
    const float width = m_HorizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->rect().width : 0.0f;
    const float scale = Canvas::scaleFactor();
    // Width and scale can change without any setter being called, so they are compared on each
    // call.
    if (!m_LayoutValid || width != m_LayoutWidth || scale != m_LayoutScale) {
        m_Layout = BuildLayout(m_Text, m_RichText, m_Font, m_FontSize, m_FontStyle, m_LineSpacing,
                               width > 0.0f ? width : 0.0f, scale);
        m_LayoutWidth = width;
        m_LayoutScale = scale;
        m_LayoutValid = true;
        // The textures belong to the old runs by index and would show the wrong text if kept.
        m_RunTextures.clear();
    }
    return m_Layout;
}

float Text::preferredWidth() {
    // Builds an unwrapped layout on every call and leaves the cached one alone; the width is that
    // of the widest line.
    return BuildLayout(m_Text, m_RichText, m_Font, m_FontSize, m_FontStyle, m_LineSpacing, 0.0f,
                       Canvas::scaleFactor())
        .width;
}

float Text::preferredHeight() {
    // Depends on the current rect width, because wrapping decides the number of lines.
    return layout().height;
}

void Text::OnDraw(RenderContext& context) {
    RectTransform* rt = rectTransform();
    App* app = App::Instance();
    if (!rt || !app || m_Text.empty() || color().a <= 0.0f) return;
    const TextLayout& lay = layout();
    if (lay.runs.empty() || lay.lineHeight <= 0.0f) return;
    const Rect r = rt->rect();
    int lines = static_cast<int>(lay.lineWidths.size());
    if (m_VerticalOverflow == VerticalWrapMode::Truncate) {
        // Counts whole lines only: a height of 50 with 24 high lines gives 2. The 0.01 keeps a
        // line that misses by a rounding error.
        const int fit = static_cast<int>(std::floor((r.height + 0.01f) / lay.lineHeight));
        lines = std::clamp(fit, 0, lines);
        if (lines == 0) return;
    }
    const float blockHeight = lay.lineHeight * static_cast<float>(lines);
    const int anchor = static_cast<int>(m_Alignment);
    // The alignment value counts row by row in threes: 5 gives row 1 and column 2, vertically
    // centred and right-aligned.
    const int row = anchor / 3, column = anchor % 3;
    float top = r.yMax();
    // y grows upwards, so the top of a centred block lies half its height above the centre: with
    // the centre at 0 and a block of 48, top is 24.
    if (row == 1) top = r.center().y + blockHeight * 0.5f;
    if (row == 2) top = r.yMin() + blockHeight;

    TextCache& cache = app->renderer().text();
    const float scale = context.scaleFactor();
    const int px = std::max(1, static_cast<int>(std::lround(m_FontSize * scale)));
    const int bits = StyleBits(m_FontStyle);
    const Affine m = transform()->localToWorldMatrix();
    // Pixel size and style are checked here as well, because the context's scale may differ from
    // the one the textures were made at.
    if (m_RunTextures.size() != lay.runs.size() || px != m_RunPixelSize || bits != m_RunStyle) {
        m_RunTextures.assign(lay.runs.size(), nullptr);
        m_RunPixelSize = px;
        m_RunStyle = bits;
    }
    for (std::size_t i = 0; i < lay.runs.size(); ++i) {
        const TextRun& run = lay.runs[i];
        // Runs are stored in line order, so the first one past the visible lines ends the loop.
        if (run.line >= lines) break;
        if (run.tinted && run.color.a <= 0.0f) continue; // held back, keeps its place in the layout
        std::shared_ptr<Texture>& texture = m_RunTextures[i];
        // Rasterised on first draw and then kept. A null result is skipped and tried again on the
        // next draw.
        if (!texture) texture = cache.Rasterize(m_Font, px, bits, run.text);
        if (!texture) continue;
        const float lineWidth = lay.lineWidths[static_cast<std::size_t>(run.line)];
        float x0 = r.xMin();
        if (column == 1) x0 = r.center().x - lineWidth * 0.5f;
        // Each line is aligned by its own width, so lines of different length share the right
        // edge.
        if (column == 2) x0 = r.xMax() - lineWidth;
        const float lineTop = top - lay.lineHeight * static_cast<float>(run.line);
        const float w = texture->width() / scale, h = texture->height() / scale;
        // Glyph rows centred in the line box (line spacing adds room below and above alike).
        const float y1 = lineTop - (lay.lineHeight - h) * 0.5f;
        const float x = x0 + run.x;
        // Corners go bottom left, top left, top right, bottom right, each taken through the
        // transform so that rotation and scaling apply.
        const std::array<Vec3, 4> corners{m.Point(Vec3(x, y1 - h)), m.Point(Vec3(x, y1)),
                                          m.Point(Vec3(x + w, y1)), m.Point(Vec3(x + w, y1 - h))};
        // A tag replaces the component's red, green and blue but multiplies its alpha, so fading
        // the component fades tagged text too: 0.5 in both gives 0.25.
        Color tint =
            run.tinted ? Color(run.color.r, run.color.g, run.color.b, run.color.a * color().a) : color();
        context.DrawTexturedQuad(
            *texture, corners,
            Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())), tint);
    }
}

} // namespace Engine
