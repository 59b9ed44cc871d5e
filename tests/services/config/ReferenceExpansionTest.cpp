/*
 * Exercises the replacement of {key} references in a text, using a small fixed lookup. Replaced
 * text is scanned again, so references can nest or even feed themselves; the last two tests
 * therefore check the limits on the number of expansions and on the length.
 */
#include "services/config/tables/ReferenceExpansion.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using TextReferences::Expand;
using TextReferences::kMaxExpandedLength;
using TextReferences::kMaxExpansions;

// Each expansion of "Grow" lengthens the text by this many bytes.
constexpr std::size_t kGrowth = 99;

// Unknown keys give empty text, so their reference vanishes. The empty key has an entry, which
// shows that "{}" is looked up as well.
std::string Lookup(const std::string& key) {
    static const std::map<std::string, std::string> texts = {{"Tom", "Tom"},
                                                             {"Brace", "{"},
                                                             {"Greet", "Hi {Tom}"},
                                                             {"Grow", "{Grow}" + std::string(kGrowth, '.')},
                                                             {"", "none"}};
    const auto found = texts.find(key);
    return found == texts.end() ? std::string() : found->second;
}

TEST(ReferenceExpansion, ReplacesFromTheFirstOpenBraceToTheNextClose) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"{Tom} and {Tom}", "Tom and Tom"},
        {"<{Greet}>", "<Hi Tom>"},
        {"{Nobody}!", "!"},
        {"a{}b", "anoneb"},
        {"a}b{Tom", "a}b{Tom"},
        // The key runs from the first '{' to the next '}', braces inside it included.
        {"{x{Tom}", ""},
        // A text's own '{' opens a key that goes on into the rest of the line.
        {"{Brace}Tom}", "Tom"},
        {"{Brace}", "{"},
    };
    // An unclosed brace is a normal end, so stopped stays false even where a '{' is left over.
    for (const Case& c : cases) {
        const TextReferences::Expanded expanded = Expand(c.text, Lookup);
        EXPECT_EQ(expanded.text, c.expected) << c.text;
        EXPECT_FALSE(expanded.stopped) << c.text;
    }
}

TEST(ReferenceExpansion, StopsAfterTheMostExpansionsWithTheRestLeft) {
    // Each reference expands to nothing and shortens the text by 8 bytes, so the number of
    // expansions is tested here and not growth.
    std::string many;
    for (int i = 0; i < kMaxExpansions; ++i)
        many += "{Nobody}";
    EXPECT_FALSE(Expand(many, Lookup).stopped) << "exactly the most expansions may be made";
    const TextReferences::Expanded over = Expand(many + "{Tom}", Lookup);
    EXPECT_TRUE(over.stopped);
    EXPECT_EQ(over.text, "{Tom}");
}

TEST(ReferenceExpansion, GrowingSelfReferenceStopsJustPastTheLengthBound) {
    const TextReferences::Expanded expanded = Expand("x{Grow}", Lookup);
    EXPECT_TRUE(expanded.stopped);
    EXPECT_GT(expanded.text.size(), kMaxExpandedLength);
    // The text grows by 99 bytes per step, so the step that crosses the bound overshoots by at
    // most that much. This relies on the length bound being reached before kMaxExpansions.
    EXPECT_LE(expanded.text.size(), kMaxExpandedLength + kGrowth);
    EXPECT_EQ(expanded.text.rfind("x{Grow}.", 0), 0u);
}

} // namespace
