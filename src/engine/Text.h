#pragma once
// Text: UTF-8 text drawn in its RectTransform's rectangle with a font, size, style, colour and alignment;
// wraps at the rectangle's width, honours "\n", and with rich text on reads <color=#rrggbb[aa]> /
// <color=name> spans (and drops <b>, <i>, <size=n> tags). Rasterised lines are cached by the renderer; an
// unchanged text is never rasterised again.
#include "engine/Font.h"
#include "engine/Graphic.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Texture;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// One laid-out run of text: a piece of one line in one colour, in canvas units relative to the rect's
// top-left.
struct TextRun {
    std::string text;
    Color color;
    bool tinted = false; // false: the Text's own colour
    float x = 0.0f;
    float width = 0.0f;
    int line = 0;
};

struct TextLayout {
    std::vector<TextRun> runs;
    std::vector<float> lineWidths;
    float lineHeight = 0.0f; // canvas units, spacing included
    float width = 0.0f;      // widest line
    float height = 0.0f;
};

class Text : public Graphic {
public:
    const std::string& text() const { return m_Text; }
    void SetText(std::string text);
    // nullptr: the renderer's default font.
    const FontPtr& font() const { return m_Font; }
    void SetFont(FontPtr font);
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor anchor) { m_Alignment = anchor; }
    HorizontalWrapMode horizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { m_VerticalOverflow = mode; }
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return m_RichText; }
    void SetSupportRichText(bool rich);

    // Size of the text without wrapping (width) and wrapped at the current width (height), canvas units.
    float preferredWidth();
    float preferredHeight();
    // The layout at the current rectangle (cached until text, font or size change).
    const TextLayout& layout();

    void OnDraw(RenderContext& context) override;

private:
    void Invalidate() {
        m_LayoutValid = false;
        m_RunTextures.clear();
    }

    std::string m_Text;
    FontPtr m_Font;
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    float m_LineSpacing = 1.0f;
    bool m_RichText = true;

    bool m_LayoutValid = false;
    float m_LayoutWidth = -1.0f;
    float m_LayoutScale = 0.0f;
    TextLayout m_Layout;
    // Rasterised runs of the layout, by run index (null until first drawn), at m_RunPixelSize pixels and
    // m_RunStyle style bits; kept until the layout changes.
    std::vector<std::shared_ptr<Texture>> m_RunTextures;
    int m_RunPixelSize = 0;
    int m_RunStyle = 0;
};

} // namespace Engine
