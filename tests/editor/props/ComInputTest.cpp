// The property panel's number parses and line-break rule, as tables of typed texts.
#include "editor/props/ComInput.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using ComInput::FormatException;
using ComInput::OverflowException;

// Tables of typed texts are run through the integer and decimal parsers, each row naming one of
// three results: a number, a text that is no number, or a number out of range. The last two are
// told apart by exception type, so a row fails if the parser throws the other one. A separate test
// covers the line-break filter, which edits text and parses nothing.
enum class Outcome { Value, Format, Overflow };

struct IntCase {
    // The expected value counts only for Outcome::Value; the throwing rows carry a 0 that is not
    // compared.
    std::string text;
    Outcome outcome;
    int value;
};

TEST(ComInputTest, WholeNumbersTakeSignAndSpaceAndFitIn32Bits) {
    // Space is accepted around the number but not inside it, and one sign at most. The lowest int
    // is written as -2147483647 - 1 because 2147483648 does not fit an int before the minus
    // applies. The twenty nines exceed 64 bits as well and must still count as overflow, not as a
    // format error.
    const IntCase cases[] = {
        {"3", Outcome::Value, 3},
        {" 3 ", Outcome::Value, 3},
        {"\t-1\n", Outcome::Value, -1},
        {"+7", Outcome::Value, 7},
        {"007", Outcome::Value, 7},
        {"2147483647", Outcome::Value, 2147483647},
        {"-2147483648", Outcome::Value, -2147483647 - 1},
        {"2147483648", Outcome::Overflow, 0},
        {"-2147483649", Outcome::Overflow, 0},
        {"99999999999999999999", Outcome::Overflow, 0},
        {"2.5", Outcome::Format, 0},
        {"x", Outcome::Format, 0},
        {"", Outcome::Format, 0},
        {" ", Outcome::Format, 0},
        {"-", Outcome::Format, 0},
        {"1 2", Outcome::Format, 0},
        {"+-1", Outcome::Format, 0},
        {"0x10", Outcome::Format, 0},
    };
    for (const IntCase& c : cases) {
        // The quotes make the empty text and the single space distinguishable in a failure
        // message.
        SCOPED_TRACE("\"" + c.text + "\"");
        switch (c.outcome) {
        case Outcome::Value:
            EXPECT_EQ(ComInput::ParseInt(c.text), c.value);
            break;
        case Outcome::Format:
            EXPECT_THROW(ComInput::ParseInt(c.text), FormatException);
            break;
        case Outcome::Overflow:
            EXPECT_THROW(ComInput::ParseInt(c.text), OverflowException);
            break;
        }
    }
}

struct FloatCase {
    std::string text;
    Outcome outcome;
    float value;
};

TEST(ComInputTest, DecimalNumbersUseAPointWhateverTheLocale) {
    // Out of range is judged one way only: 1e39 is above the largest float, about 3.4e38, and
    // overflows, while 1e-50 is too small for one and becomes 0. Words such as "inf" and
    // hexadecimal forms, which the C library parsers accept, are format errors here.
    const FloatCase cases[] = {
        {"2.5", Outcome::Value, 2.5f},    {" -1e3 ", Outcome::Value, -1000.0f},
        {".5", Outcome::Value, 0.5f},     {"5.", Outcome::Value, 5.0f},
        {"+0.25", Outcome::Value, 0.25f}, {"1E-2", Outcome::Value, 0.01f},
        {"1e-50", Outcome::Value, 0.0f},  {"1e39", Outcome::Overflow, 0.0f},
        {"1,5", Outcome::Format, 0.0f},   {"inf", Outcome::Format, 0.0f},
        {"nan", Outcome::Format, 0.0f},   {".", Outcome::Format, 0.0f},
        {"1e", Outcome::Format, 0.0f},    {"", Outcome::Format, 0.0f},
        {"0x1p3", Outcome::Format, 0.0f},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        switch (c.outcome) {
        case Outcome::Value:
            // Compares within a few rounding steps, as a value like 0.01 has no exact binary form.
            EXPECT_FLOAT_EQ(ComInput::ParseFloat(c.text), c.value);
            break;
        case Outcome::Format:
            EXPECT_THROW(ComInput::ParseFloat(c.text), FormatException);
            break;
        case Outcome::Overflow:
            EXPECT_THROW(ComInput::ParseFloat(c.text), OverflowException);
            break;
        }
    }
}

TEST(ComInputTest, LineBreaksAreDroppedAndNothingElse) {
    // The space before "c" stays although the line feed in front of it goes. Outer space is kept
    // as well, since the number parsers skip it themselves.
    EXPECT_EQ(ComInput::StripLineBreaks("a\r\nb\n c\r"), "ab c");
    EXPECT_EQ(ComInput::StripLineBreaks("\n\r"), "");
    EXPECT_EQ(ComInput::StripLineBreaks(" 3\t"), " 3\t");
}

} // namespace
