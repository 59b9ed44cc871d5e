/*
 * Checks URL encoding of texts and byte ranges, conversion of single hex digits, and the splitting
 * of large code points into UTF-16 surrogates. Absent input gives an empty optional, while an
 * invalid range throws.
 */
#include "services/web/WebUtility.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Vantrel::WebUtility;

namespace {

struct EncodeCase {
    const char* name;
    const char* text;
    const char* encoded;
};

void PrintTo(const EncodeCase& c, std::ostream* os) {
    *os << c.name;
}

class UrlEncodeCases : public testing::TestWithParam<EncodeCase> {};

TEST_P(UrlEncodeCases, EncodesEveryUnsafeByte) {
    EXPECT_EQ(WebUtility::UrlEncode(GetParam().text), GetParam().encoded);
}

// Encoding works on UTF-8 bytes, so "é" gives two escapes and "口" three. A blank becomes a plus
// sign, which is why a real plus must be escaped as %2B.
INSTANTIATE_TEST_SUITE_P(
    Texts, UrlEncodeCases,
    testing::Values(EncodeCase{"SafeStaysAsItIs", "Az09-_.!*()", "Az09-_.!*()"},
                    EncodeCase{"BlankBecomesPlus", "a b", "a+b"},
                    EncodeCase{"Reserved", "a=1&b=2/?#%+", "a%3D1%26b%3D2%2F%3F%23%25%2B"},
                    EncodeCase{"Utf8BytesUpperHex", "é口", "%C3%A9%E5%8F%A3"},
                    EncodeCase{"Controls", "\t\n~'", "%09%0A%7E%27"}, EncodeCase{"Empty", "", ""}),
    [](const auto& info) { return info.param.name; });

TEST(WebUtilityTest, NothingGivesNothing) {
    EXPECT_EQ(WebUtility::UrlEncode(std::nullopt), std::nullopt);
    EXPECT_EQ(WebUtility::UrlEncodeToBytes(nullptr, 0, 0), std::nullopt);
}

// Offset 1 with count 2 covers the blank and the ampersand, giving "+%26". An offset equal to the
// size is allowed with count 0, but 3 + 2 runs past the four bytes. A null array is accepted only
// with an empty range.
TEST(WebUtilityTest, ByteRangeIsEncodedAndChecked) {
    const std::vector<std::uint8_t> bytes{'x', ' ', '&', 'y'};
    EXPECT_EQ(WebUtility::UrlEncodeToBytes(&bytes, 1, 2), (std::vector<std::uint8_t>{'+', '%', '2', '6'}));
    EXPECT_EQ(WebUtility::UrlEncodeToBytes(&bytes, 4, 0), std::vector<std::uint8_t>{});
    EXPECT_THROW(WebUtility::UrlEncodeToBytes(&bytes, 3, 2), std::out_of_range);
    EXPECT_THROW(WebUtility::UrlEncodeToBytes(&bytes, -1, 1), std::out_of_range);
    EXPECT_THROW(WebUtility::UrlEncodeToBytes(&bytes, 5, 0), std::out_of_range);
    EXPECT_THROW(WebUtility::UrlEncodeToBytes(&bytes, 0, -1), std::out_of_range);
    EXPECT_THROW(WebUtility::UrlEncodeToBytes(nullptr, 0, 1), std::invalid_argument);
}

TEST(WebUtilityTest, HexDigitsBothWays) {
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(WebUtility::HexToInt(WebUtility::IntToHex(n)), n);
    EXPECT_EQ(WebUtility::HexToInt('b'), 11);
    // -1 marks a character that is not a hex digit, so callers must check for it before combining
    // digits.
    EXPECT_EQ(WebUtility::HexToInt('G'), -1);
    EXPECT_EQ(WebUtility::HexToInt(' '), -1);
}

// For 0x1F600, subtracting 0x10000 leaves 0xF600. Its upper ten bits, 0x3D, are added to 0xD800
// and its lower ten, 0x200, to 0xDC00. The other two values are the ends of the valid range.
TEST(WebUtilityTest, SupplementaryCodePointToSurrogates) {
    char16_t lead = 0;
    char16_t trail = 0;
    WebUtility::ConvertSmpToUtf16(0x1F600, lead, trail);
    EXPECT_EQ(lead, 0xD83D);
    EXPECT_EQ(trail, 0xDE00);
    WebUtility::ConvertSmpToUtf16(0x10000, lead, trail);
    EXPECT_EQ(lead, 0xD800);
    EXPECT_EQ(trail, 0xDC00);
    WebUtility::ConvertSmpToUtf16(0x10FFFF, lead, trail);
    EXPECT_EQ(lead, 0xDBFF);
    EXPECT_EQ(trail, 0xDFFF);
}

} // namespace
