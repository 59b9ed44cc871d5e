// WebUtility: URL encoding of text and bytes (a blank becomes '+', letters, digits and - _ . ! * ( ) stay,
// every other byte becomes '%' and two upper-case hexadecimal digits), and the digit and surrogate helpers
// it needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel {

class WebUtility {
public:
    // Nothing for nothing; otherwise the encoded UTF-8 bytes of the text.
    static std::optional<std::string> UrlEncode(std::optional<std::string_view> text);
    // A new array with the encoded bytes of that range; nothing for no bytes and a count of 0. A range
    // outside the bytes throws std::out_of_range, no bytes with a count above 0 std::invalid_argument.
    static std::optional<std::vector<std::uint8_t>> UrlEncodeToBytes(const std::vector<std::uint8_t>* bytes,
                                                                     int offset, int count);
    // False when there is nothing to encode (no bytes and a count of 0); throws as UrlEncodeToBytes.
    static bool ValidateUrlEncodingParameters(const std::vector<std::uint8_t>* bytes, int offset, int count);

    static bool IsUrlSafeChar(char ch);
    // 0-15 to '0'-'9' and 'A'-'F'.
    static char IntToHex(int n);
    // '0'-'9', 'a'-'f' and 'A'-'F' to 0-15; -1 for any other character.
    static int HexToInt(char h);
    // The UTF-16 surrogate pair of a code point at or above 0x10000.
    static void ConvertSmpToUtf16(std::uint32_t smpChar, char16_t& leadingSurrogate,
                                  char16_t& trailingSurrogate);

    static constexpr char s_HtmlEntityEndingChars[] = {';', '&'};
};

} // namespace Vantrel
