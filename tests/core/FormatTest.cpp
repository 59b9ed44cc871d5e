/*
 * Checks a text formatter that fills numbered items such as {0,6:F1} in a pattern from its
 * arguments. Most tests are tables of a label, the text Format produced and the text expected,
 * compared in one helper. They go from alignment and braces through plain values, floating-point
 * text and standard numeric formats to custom digit patterns. The rest cover malformed patterns,
 * the exact error messages, and how enums and classes supply their own text.
 */
#include "core/Format.h"
#include "core/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using Vantrel::Format;
using Vantrel::FormatError;

namespace {

// The text is produced while the table is being built, so a Format call that throws ends the whole
// test before any row is compared.
struct Case {
    const char* name;
    std::string actual;
    const char* expected;
};

// EXPECT_EQ lets the remaining rows run after a mismatch, and the label tells which row failed.
void ExpectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(FormatTest, FillsItemsWithAlignmentAndBraces) {
    // Alignment is a minimum width, so "abcd" in a width of 2 is not cut. The format is applied
    // before padding: 2.25 with F1 becomes "2.3" and is then padded to six characters. In
    // "{{{0}}}" the outer pairs turn into single braces and the inner one is the item.
    ExpectCases({
        {"two items", Format("{0}_{1}", 3, "a"), "3_a"},
        {"reused and reordered", Format("{1}{0}{1}", "x", "y"), "yxy"},
        {"right aligned", Format("[{0,5}]", 42), "[   42]"},
        {"left aligned", Format("[{0,-5}]", 42), "[42   ]"},
        {"alignment narrower than text", Format("[{0,2}]", "abcd"), "[abcd]"},
        {"blanks around alignment", Format("[{0 , 3}]", 7), "[  7]"},
        {"alignment with format", Format("[{0,6:F1}]", 2.25), "[   2.3]"},
        {"doubled braces", Format("{{{0}}}", 7), "{7}"},
        {"only braces", Format("{{}}"), "{}"},
        {"no items", Format("plain text"), "plain text"},
        {"unused arguments", Format("{0}", 1, 2, 3), "1"},
    });
}

TEST(FormatTest, ValuesTakeTheirOrdinaryTextForm) {
    // Typed as a C string, because a bare nullptr has a type of its own and would not test the C
    // string case.
    const char* null = nullptr;
    // An enum value without a name, 9 here, falls back to its number. An int8_t prints as a number
    // although it is a character type in C++, while a char prints as a character. Text ignores the
    // format part, so X4 has no effect on "abc".
    ExpectCases({
        {"true", Format("{0}", true), "True"},
        {"false", Format("{0}", false), "False"},
        {"char", Format("{0}", 'c'), "c"},
        {"std::string", Format("{0}", std::string("text")), "text"},
        {"null C string", Format("[{0}]", null), "[]"},
        {"named enum", Format("{0}", Vantrel::LogLevel::Error), "Error"},
        {"enum without that member", Format("{0}", static_cast<Vantrel::LogLevel>(9)), "9"},
        {"enum as number", Format("{0:D}", Vantrel::LogLevel::Warning), "3"},
        {"enum as hex", Format("{0:X}", Vantrel::LogLevel::Normal), "00000004"},
        {"int64 min", Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {"uint64 max", Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {"int8 is a number", Format("{0}", static_cast<std::int8_t>(-5)), "-5"},
        {"format ignored for text", Format("{0:X4}", "abc"), "abc"},
    });
}

TEST(FormatTest, FloatsUseTheShortestRoundTripText) {
    // The text has just enough digits to read back as the same value, so a third takes eight
    // digits as a float and 0.1 + 0.2 takes seventeen as a double. Scientific form begins at 1E+07
    // for float and 1E+15 for double, and for small values 0.0001 is still fixed while 0.00001 is
    // not.
    ExpectCases({
        {"float tenth", Format("{0}", 0.1f), "0.1"},
        {"float third", Format("{0}", 1.0f / 3.0f), "0.33333334"},
        {"double tenth sum", Format("{0}", 0.1 + 0.2), "0.30000000000000004"},
        {"integral double", Format("{0}", 100.0), "100"},
        {"half", Format("{0}", -1.5), "-1.5"},
        {"float 7 digits stays fixed", Format("{0}", 1234567.0f), "1234567"},
        {"float 1e7 goes scientific", Format("{0}", 1e7f), "1E+07"},
        {"double 1e14 stays fixed", Format("{0}", 1e14), "100000000000000"},
        {"double 1e15 goes scientific", Format("{0}", 1e15), "1E+15"},
        {"long mantissa", Format("{0}", 1.2345678901234568e20), "1.2345678901234568E+20"},
        {"small fixed", Format("{0}", 0.0001), "0.0001"},
        {"small scientific", Format("{0}", 0.00001), "1E-05"},
        {"zero", Format("{0}", 0.0), "0"},
        {"negative zero", Format("{0}", -0.0), "-0"},
        {"nan", Format("{0}", std::nan("")), "NaN"},
        {"infinity", Format("{0}", std::numeric_limits<double>::infinity()), "Infinity"},
        {"negative infinity", Format("{0}", -std::numeric_limits<float>::infinity()), "-Infinity"},
    });
}

TEST(FormatTest, StandardNumericFormats) {
    // Rounding works on the stored binary value and takes exact ties away from zero: 0.125 is a
    // true tie and gives 0.13, whereas 2.675 is stored slightly below the tie and gives 2.67. Hex
    // width follows the argument's type, so -1 is FFFFFFFF as an int but FF as an int8_t. E writes
    // at least three exponent digits, G at least two.
    ExpectCases({
        {"D pads", Format("{0:D5}", 42), "00042"},
        {"D negative", Format("{0:D3}", -7), "-007"},
        {"X two digits", Format("{0:X2}", 10), "0A"},
        {"x lower", Format("{0:x}", 255), "ff"},
        {"X of negative int is two's complement", Format("{0:X}", -1), "FFFFFFFF"},
        {"X of negative byte", Format("{0:X}", static_cast<std::int8_t>(-1)), "FF"},
        {"X byte for hex dumps", Format("{0:X2}", static_cast<std::uint8_t>(7)), "07"},
        {"F default two places", Format("{0:F}", 3.14159), "3.14"},
        {"F rounds half away from zero", Format("{0:F2}", 0.125), "0.13"},
        {"F0 of 2.5", Format("{0:F0}", 2.5), "3"},
        {"F0 of -1.5", Format("{0:F0}", -1.5), "-2"},
        {"F keeps binary value", Format("{0:F2}", 2.675), "2.67"},
        {"F of int", Format("{0:F1}", 12), "12.0"},
        {"F carries into a new digit", Format("{0:F1}", 9.96), "10.0"},
        {"N groups", Format("{0:N2}", 1234567.891), "1,234,567.89"},
        {"N0 int", Format("{0:N0}", 1234), "1,234"},
        {"N small", Format("{0:N1}", 0.05), "0.1"},
        {"E", Format("{0:E2}", 12345.0), "1.23E+004"},
        {"e lower default", Format("{0:e}", 0.5), "5.000000e-001"},
        {"P", Format("{0:P1}", 0.256), "25.6 %"},
        {"G precision on int", Format("{0:G3}", 12345), "1.23E+04"},
        {"G precision on double", Format("{0:G4}", 3.14159), "3.142"},
        {"R", Format("{0:R}", 0.1), "0.1"},
    });
}

TEST(FormatTest, CustomNumericPatterns) {
    // Doubles are first reduced to fifteen significant digits, unlike with F: 2.555 is stored
    // slightly low, yet becomes 2.555 again and rounds to 2.56, and the tail of 0.1 + 0.2 turns
    // into zeros. A comma after the last digit place divides by a thousand, so 12000 gives 12.
    // Sections apply to positive, negative and zero values in turn, and the negative section
    // writes no minus sign of its own.
    ExpectCases({
        {"two digits", Format("{0:00}:{1:00}", 5, 7), "05:07"},
        {"more digits than places", Format("{0:00}", 123), "123"},
        {"grouping and decimals", Format("{0:#,##0.00}", 1234.5), "1,234.50"},
        {"grouping of a long number", Format("{0:#,##0}", 1234567), "1,234,567"},
        {"optional decimals", Format("{0:0.##}", 1.5), "1.5"},
        {"optional decimals dropped", Format("{0:0.##}", 2.0), "2"},
        {"rounded optional decimals", Format("{0:0.##}", 2.555), "2.56"},
        {"hash of zero", Format("[{0:#}]", 0), "[]"},
        {"percent", Format("{0:0%}", 0.5), "50%"},
        {"scaling comma", Format("{0:0,}", 12000), "12"},
        {"literals", Format("{0:'#'0}", 7), "#7"},
        {"escaped literal", Format("{0:\\#0}", 7), "#7"},
        {"negative sign", Format("{0:0.0}", -1.25), "-1.3"},
        {"negative section", Format("{0:0;(0)}", -3), "(3)"},
        {"zero section", Format("{0:0;(0);zero}", 0), "zero"},
        {"fifteen digits for doubles", Format("{0:0.00000000000000000}", 0.1 + 0.2), "0.30000000000000000"},
    });
}

TEST(FormatTest, MalformedPatternsThrow) {
    // Every pattern is given the single argument 1, so {1} is already out of range and the other
    // rows fail on their syntax or format alone.
    const struct {
        const char* pattern;
        const char* why;
    } cases[] = {
        {"{", "open brace at end"},
        {"}", "lone close brace"},
        {"a}b", "close brace inside text"},
        {"{0", "item not closed"},
        {"{a}", "index not a number"},
        {"{-1}", "negative index"},
        {"{1}", "index beyond the arguments"},
        {"{0,}", "alignment without digits"},
        {"{0:{}", "open brace in the format"},
        {"{0:Z}", "unknown standard format"},
        {"{0:D99999}", "precision too large"},
    };
    for (const auto& c : cases)
        EXPECT_THROW(Format(c.pattern, 1), FormatError) << c.why << ": " << c.pattern;
    // Here the pattern itself is well formed; it is the combination with the argument's type that
    // must be refused.
    EXPECT_THROW(Format("{0:D}", 1.5), FormatError) << "D is for integers";
    EXPECT_THROW(Format("{0:Q}", Vantrel::LogLevel::Error), FormatError) << "enums take G, F, D and X";
}

TEST(FormatTest, MalformedPatternMessages) {
    try {
        // One argument means index 0 is the only valid one, so this just misses the range and gets
        // the index message. The pattern further down fails on its syntax and gets the general
        // one.
        Format("{1}", 0);
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(),
                     "Index (zero based) must be greater than or equal to zero and less than the size "
                     "of the argument list.");
    }
    try {
        Format("{x}");
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "Input string was not in a correct format.");
    }
}

// The values start at 1, so a name lookup that took the value as an array position would return
// the wrong name.
enum class Fruit { Apple = 1, Pear = 2 };

} // namespace

// A specialization has to be written in a namespace that encloses the template, so the unnamed
// namespace is closed before it and reopened after. It must also come before the first use of the
// names of Fruit.
template <> struct Vantrel::EnumNames<Fruit> {
    static constexpr std::pair<Fruit, std::string_view> entries[] = {{Fruit::Apple, "Apple"},
                                                                     {Fruit::Pear, "Pear"}};
};

namespace {

// Has no relation to the formatter beyond its ToString method, which is how Format gets its text.
// That method calls Format itself, so formatting has to work while another Format call is in
// progress.
struct Point {
    int x = 0;
    int y = 0;
    std::string ToString() const { return Format("({0},{1})", x, y); }
};

TEST(FormatTest, EnumNamesAndTextHooks) {
    EXPECT_EQ(Vantrel::EnumName(Fruit::Pear), "Pear");
    EXPECT_EQ(Vantrel::EnumFromName<Fruit>("Apple"), Fruit::Apple);
    // Lookup by name is case-sensitive, and an unknown name gives an empty optional rather than a
    // default member.
    EXPECT_EQ(Vantrel::EnumFromName<Fruit>("apple"), std::nullopt);
    EXPECT_EQ(Format("{0} at {1}", Fruit::Apple, Point{1, -2}), "Apple at (1,-2)");
    EXPECT_EQ(Vantrel::ToText(Fruit::Pear), "Pear");
}

} // namespace
