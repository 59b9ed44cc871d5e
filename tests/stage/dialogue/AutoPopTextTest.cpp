/*
 * Checks the typewriter by running fixed physics steps by hand and comparing the widget's text
 * with glyphs wrapped in their colours. SetUp publishes the placeholder texts, then creates a
 * component whose callback counts completions. A test hands over a line with SetText, advances it,
 * and reads the text together with bEnd, bPlay and the count. A running line reveals one glyph on
 * every second fixed step and reports completion two steps after its last glyph, unless
 * SetPlayGoOn finishes it earlier.
 */
#include "stage/dialogue/AutoPopText.h"

#include "DialogueTestTables.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/physics/Physics2D.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Expected texts are joined from single wrapped glyphs, since the widget colours each glyph by
// itself: "ab" is O("a") + O("b"), not O("ab").
std::string O(const std::string& glyph) {
    return AutoPopText::Ordinary(glyph);
}
std::string H(const std::string& glyph) {
    return AutoPopText::Highlighted(glyph);
}

class AutoPopTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The texts cover different kinds of expansion: Cellar brings its own highlight, Nested
        // needs a second round for the keys inside it, and Loop contains itself and so would never
        // finish without a bound.
        DialogueTest::PublishLanguage({{"Gardener", "Old Tom"},
                                       {"Loop", "again {Loop}"},
                                       {"Cellar", "the [cellar]"},
                                       {"Nested", "{Gardener} in {Cellar}"}});
        go = Engine::GameObject::CreateUI("Line");
        pop = go->AddComponent<AutoPopText>();
        pop->SetCallback([this] { ++completions; });
    }

    // One fixed physics step of the running app.
    void FixedStep() {
        // Stepping the physics directly gives exactly one fixed step per call, whereas an app
        // frame may run none or several depending on the time gathered so far.
        Engine::Physics2D::Current().Step(Engine::Physics2D::Current().settings().fixedDeltaTime);
    }
    // Fixed steps until one more character appeared (or the line completed); the steps it took.
    int StepsToNextChange() {
        // The text is copied because the widget changes during the loop. Completion is watched as
        // well, since it leaves the text as it was. A line that stalls gives -1 after ten steps,
        // so the test fails instead of hanging.
        const std::string before = pop->text->text();
        const int done = completions;
        for (int steps = 1; steps <= 10; ++steps) {
            FixedStep();
            if (pop->text->text() != before || completions != done) return steps;
        }
        return -1;
    }

    TestSupport::HeadlessApp app;
    Engine::GameObject* go = nullptr;
    AutoPopText* pop = nullptr;
    int completions = 0;
};

TEST_F(AutoPopTextTest, RevealsOneCharacterPerStepInTheirColours) {
    struct Case {
        const char* line;
        std::vector<std::string> shown; // the widget's text after each reveal step
    };
    // The Chinese glyphs take three bytes each in UTF-8 and must appear whole, never byte by byte.
    // An unknown key such as {Missing} expands to nothing, so the first reveal is already the "o"
    // after it.
    const Case cases[] = {
        {"ab[cd]e",
         {O("a"), O("a") + O("b"), O("a") + O("b") + H("c"), O("a") + O("b") + H("c") + H("d"),
          O("a") + O("b") + H("c") + H("d") + O("e")}},
        {"[x]", {H("x")}},
        {"[xyz]!", {H("x"), H("x") + H("y"), H("x") + H("y") + H("z"), H("x") + H("y") + H("z") + O("!")}},
        {"老[园丁]", {O("老"), O("老") + H("园"), O("老") + H("园") + H("丁")}},
        {"{Gardener}?",
         {O("O"), O("O") + O("l"), O("O") + O("l") + O("d"), O("O") + O("l") + O("d") + O(" "),
          O("O") + O("l") + O("d") + O(" ") + O("T"), O("O") + O("l") + O("d") + O(" ") + O("T") + O("o"),
          O("O") + O("l") + O("d") + O(" ") + O("T") + O("o") + O("m"),
          O("O") + O("l") + O("d") + O(" ") + O("T") + O("o") + O("m") + O("?")}},
        {"{Cellar}",
         {O("t"), O("t") + O("h"), O("t") + O("h") + O("e"), O("t") + O("h") + O("e") + O(" "),
          O("t") + O("h") + O("e") + O(" ") + H("c")}},
        {"{Missing}ok", {O("o"), O("o") + O("k")}},
    };
    for (const Case& c : cases) {
        completions = 0;
        pop->SetText(c.line);
        EXPECT_FALSE(pop->bEnd) << c.line;
        EXPECT_EQ(pop->text->text(), "") << c.line;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            // Two steps per glyph: "ab[cd]e" shows its five glyphs at steps 2, 4, 6, 8 and 10, and
            // completes at step 12.
            EXPECT_EQ(StepsToNextChange(), 2) << c.line << " step " << i;
            EXPECT_EQ(pop->text->text(), c.shown[i]) << c.line << " step " << i;
            EXPECT_EQ(pop->curContent, c.shown[i]) << c.line << " step " << i;
        }
        // Only the first five of this line's ten glyphs are listed, so it is left running. The
        // next case then also shows that SetText starts afresh over an unfinished line.
        if (std::string(c.line) == "{Cellar}") continue;
        EXPECT_EQ(completions, 0) << c.line << ": completion comes one step after the last character";
        EXPECT_EQ(StepsToNextChange(), 2) << c.line;
        EXPECT_EQ(completions, 1) << c.line;
        EXPECT_TRUE(pop->bEnd) << c.line;
        EXPECT_FALSE(pop->bPlay) << c.line;
        // Six more steps cover three reveal intervals, enough for a repeated completion to show
        // up.
        for (int i = 0; i < 6; ++i)
            FixedStep();
        EXPECT_EQ(completions, 1) << c.line << ": completion is reported once";
    }
}

TEST_F(AutoPopTextTest, PreparationFillsPlaceholdersAndSplitsHighlights) {
    struct Case {
        const char* line;
        const char* prepared;
    };
    // Each highlighted glyph gets brackets of its own, so a reveal can stop between any two of
    // them without leaving a highlight open. A lone "}" and an unclosed "{" stay as plain text.
    const Case cases[] = {
        {"ab[cd]e", "ab[c][d]e"},   {"[x]", "[x]"},
        {"[abc]", "[a][b][c]"},     {"{Nested}", "Old Tom in the [c][e][l][l][a][r]"},
        {"[园丁]说", "[园][丁]说"}, {"a}b{Gardener}", "a}bOld Tom"},
        {"{open", "{open"},
    };
    for (const Case& c : cases) {
        // Setting content and calling SuitContent directly tests the preparation alone, without
        // starting to play the line.
        pop->content = c.line;
        pop->SuitContent();
        EXPECT_EQ(pop->content, c.prepared) << c.line;
    }
}

TEST_F(AutoPopTextTest, SelfReferringPlaceholderStopsExpandingWithALogLine) {
    TestSupport::ConsoleCapture console;
    const std::string filled = AutoPopText::FillPlaceholders("{Loop}");
    EXPECT_TRUE(console.Contains("AutoPopText stopped expanding placeholders"));
    // Each round swaps {Loop} for "again {Loop}", a gain of 6 characters, so the text can end
    // slightly past the bound. The allowance of 100 covers that.
    EXPECT_LE(filled.size(), AutoPopText::kMaxExpandedLength + 100);
}

TEST_F(AutoPopTextTest, TimeScaleZeroHoldsTheLine) {
    pop->SetText("abc");
    // At normal speed 120 frames of 1/60 s would be two seconds, long enough to type all of "abc".
    // The scale is set through a static call and must return to 1 before the line can move again.
    Engine::Time::setTimeScale(0.0f);
    app.Step(120);
    EXPECT_EQ(pop->text->text(), "");
    Engine::Time::setTimeScale(1.0f);
    app.Step(3); // 0.05 s of scaled time: two fixed steps, one reveal
    EXPECT_EQ(pop->text->text(), O("a"));
    EXPECT_FALSE(pop->bEnd);
}

TEST_F(AutoPopTextTest, EmptyLineClearsTheWidgetAndNeverCompletes) {
    // bEnd means that nothing is left to type, not that the callback has run, so it is true here
    // with no completion counted.
    EXPECT_TRUE(pop->bEnd) << "a new typewriter has nothing to show";
    pop->SetText("");
    EXPECT_TRUE(pop->bEnd);
    EXPECT_FALSE(pop->bPlay);
    for (int i = 0; i < 10; ++i)
        FixedStep();
    EXPECT_EQ(completions, 0);
}

TEST_F(AutoPopTextTest, ClearingARunningLineDropsIt) {
    pop->SetText("stale line");
    FixedStep();
    FixedStep();
    ASSERT_EQ(pop->text->text(), O("s"));
    pop->SetText("");
    EXPECT_EQ(pop->text->text(), "");
    EXPECT_TRUE(pop->bEnd) << "a dropped line is not waiting to be finished";
    for (int i = 0; i < 40; ++i)
        FixedStep();
    EXPECT_EQ(pop->text->text(), "") << "the dropped line must not go on typing";
    EXPECT_EQ(completions, 0) << "nor complete into whatever is shown next";
    // With the line dropped there is nothing to finish or resume, so going on must not bring the
    // old text back.
    pop->SetPlayGoOn();
    for (int i = 0; i < 4; ++i)
        FixedStep();
    EXPECT_EQ(pop->text->text(), "");
}

TEST_F(AutoPopTextTest, GoOnCompletesARunningLineAtOnceAndResumesAPausedOne) {
    pop->SetText("a[bc]d");
    FixedStep();
    FixedStep();
    // One glyph is showing and the line is still running, so this call takes the finishing path:
    // the full text appears and the callback runs within the call.
    pop->SetPlayGoOn();
    EXPECT_EQ(pop->text->text(), O("a") + H("b") + H("c") + O("d"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(pop->bEnd);
    EXPECT_FALSE(pop->bPlay);
    for (int i = 0; i < 10; ++i)
        FixedStep();
    EXPECT_EQ(completions, 1);

    pop->SetText("xy");
    // The click pauses the line before its first glyph. Unpaused, the ten steps below would have
    // typed both letters.
    pop->OnClickBtn();
    for (int i = 0; i < 10; ++i)
        FixedStep();
    EXPECT_EQ(pop->text->text(), "") << "paused";
    EXPECT_FALSE(pop->bEnd);
    pop->SetPlayGoOn();
    EXPECT_EQ(pop->text->text(), "") << "a paused line resumes on the next steps";
    EXPECT_EQ(StepsToNextChange(), 2);
    EXPECT_EQ(pop->text->text(), O("x"));
}

TEST_F(AutoPopTextTest, GoOnShowsALineAtTheExpansionBoundWhole) {
    // "Page" refers to itself: the line grows to the expansion bound, tens of thousands of glyphs, which
    // completing at once must show in one go rather than by setting the widget per glyph.
    DialogueTest::PublishLanguage({{"Page", std::string(100, 'p') + "{Page}"}});
    const std::string filled = AutoPopText::FillPlaceholders("{Page}");
    // Each round adds a net 100 characters, because the 6 of {Page} become 106. The bound must
    // really be passed here, or the rest would only test an ordinary line.
    ASSERT_GT(filled.size(), AutoPopText::kMaxExpandedLength);
    pop->SetText("{Page}");
    FixedStep();
    FixedStep();
    pop->SetPlayGoOn();
    const std::string& shown = pop->text->text();
    // All characters are single bytes, the {Page} left over at the end included, so every wrapped
    // glyph has the same length and the total is a plain product.
    EXPECT_EQ(shown.size(), filled.size() * O("p").size()) << "every glyph once, in its colour";
    // Starting rfind at position 0 makes it a prefix test that does not search the rest of the
    // long text.
    EXPECT_EQ(shown.rfind(O("p") + O("p"), 0), 0u);
    EXPECT_EQ(completions, 1);
}

TEST_F(AutoPopTextTest, SetCallbackReplacesTheListeners) {
    int other = 0;
    // SetUp has already installed the counting callback, so completions staying at 0 shows that it
    // was replaced rather than joined.
    pop->SetCallback([&other] { ++other; });
    pop->SetText("a");
    pop->SetPlayGoOn();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(AutoPopTextTest, DestroyedTypewriterLeavesNoStepHook) {
    pop->SetText("abc");
    // The line is still running when its object is destroyed. The frames let the destruction take
    // effect, and the fixed steps would then call any hook left behind on the dead component.
    // Getting through them is the whole check.
    Engine::Destroy(go);
    app.Step(2);
    for (int i = 0; i < 10; ++i)
        FixedStep();
    SUCCEED();
}

} // namespace
