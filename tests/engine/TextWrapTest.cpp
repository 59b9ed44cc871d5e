/*
 * Lays out rich text in boxes of a chosen width and compares the resulting lines. Widths are
 * measured from real strings first, so the tests do not depend on the font's exact metrics. Many
 * cases split the same visible text into different colour spans, since a span border must not
 * become a place to break a line.
 */
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// The drawn text of each laid-out line (held-back runs included, as they keep their place).
std::vector<std::string> Lines(const TextLayout& layout) {
    // Sized by the line widths and not by the runs, so a line without runs still shows up as an
    // empty string.
    std::vector<std::string> lines(layout.lineWidths.size());
    for (const TextRun& run : layout.runs)
        lines[static_cast<std::size_t>(run.line)] += run.text;
    return lines;
}

// Wraps each byte in its own colour tag, so the text must be ASCII: a multi-byte UTF-8 character
// would be torn apart.
std::string Tinted(const std::string& text, const char* color) {
    std::string out;
    for (char c : text)
        out += std::string("<color=") + color + ">" + c + "</color>";
    return out;
}

class TextWrap : public ::testing::Test {
protected:
    Text* Make(const std::string& content, float width) {
        GameObject* go = GameObject::CreateUI("text");
        // The height of 1000 leaves plenty of room, so the width is what shapes the lines.
        go->rectTransform()->SetSizeDelta({width, 1000.0f});
        Text* text = go->AddComponent<Text>();
        text->SetFontSize(30);
        text->SetText(content);
        return text;
    }
    // Unwrapped width of a plain text at the fixture's font size.
    float Width(const std::string& content) {
        Text* text = Make(content, 10.0f);
        // The box is just 10 wide; overflow lets the text be measured as one line.
        text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        return text->preferredWidth();
    }

    // Lives as long as the fixture, so the app is running whenever Make creates objects.
    TestSupport::HeadlessApp app;
};

TEST_F(TextWrap, LatinBreaksAtSpacesWhateverTheColourSpans) {
    // Room for "ab Some" but not for "ab Someone": the whole word goes to the next line.
    const float width = (Width("ab Some") + Width("ab Someone")) * 0.5f;
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"plain", "ab Someone"},
        {"one span per character", Tinted("ab Someone", "#4A2848")},
        {"colour changes inside the word", "ab So<color=red>me</color>one"},
        {"rest of the word held back", "ab Some<color=#00000000>one</color>"},
        {"held back character by character", "ab Some" + Tinted("one", "#00000000")},
    };
    for (const Case& c : cases) {
        // Every case shows the same characters and so must give the same two lines. The space at
        // the break belongs to neither line.
        EXPECT_EQ(Lines(Make(c.content, width)->layout()), (std::vector<std::string>{"ab", "Someone"}))
            << c.name;
    }
}

TEST_F(TextWrap, WordLongerThanTheLineBreaksInsideIt) {
    // Room for four of the ten letters, so the word has to be split over several lines.
    const float width = Width("abcd");
    for (const std::string& content : {std::string("abcdefghij"), Tinted("abcdefghij", "#ff0000")}) {
        const TextLayout& layout = Make(content, width)->layout();
        const std::vector<std::string> lines = Lines(layout);
        ASSERT_GT(lines.size(), 1u) << content;
        std::string joined;
        for (const std::string& line : lines)
            joined += line;
        // The joined lines must give the word back, with no letter lost, repeated or moved at a
        // break.
        EXPECT_EQ(joined, "abcdefghij") << content;
        for (float w : layout.lineWidths)
            EXPECT_LE(w, width + 0.5f) << content;
    }
}

TEST_F(TextWrap, CjkBreaksBetweenAnyTwoCharactersButNotInsideALatinWord) {
    const std::string cjk = "\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c"; // four wide characters
    const float width = Width("\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96");          // room for three
    EXPECT_EQ(Lines(Make(cjk, width)->layout()),
              (std::vector<std::string>{"\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96", "\xe7\x95\x8c"}));
    const float mixedWidth = (Width("\xe4\xbd\xa0Some") + Width("\xe4\xbd\xa0Someone")) * 0.5f;
    // There is no space after the wide character, yet the line may break there, while the Latin
    // word stays whole. The tinting covers just the Latin part, because Tinted works byte by byte.
    EXPECT_EQ(Lines(Make("\xe4\xbd\xa0" + Tinted("Someone", "#4A2848"), mixedWidth)->layout()),
              (std::vector<std::string>{"\xe4\xbd\xa0", "Someone"}));
}

TEST_F(TextWrap, HeldBackRunsKeepTheirPlaceInTheLine) {
    // At 700 wide nothing wraps. The transparent run stays in the layout with alpha 0, and the
    // line is as wide as plain "ab cd", so revealing the text later does not shift it.
    Text* text = Make("ab <color=#00000000>cd</color>", 700.0f);
    const TextLayout& layout = text->layout();
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_EQ(layout.runs[1].text, "cd");
    EXPECT_EQ(layout.runs[1].color.a, 0.0f);
    EXPECT_FLOAT_EQ(layout.lineWidths[0], Width("ab cd"));
}

} // namespace
