/*
 * Turns text or a byte range into its URL-encoded form one byte at a time, so a multi-byte UTF-8
 * character gives one escape per byte. UrlEncode goes straight to the shared loop in Encode, while
 * UrlEncodeToBytes first has its range checked. No state is kept between calls.
 */
#include "services/web/WebUtility.h"

#include <stdexcept>

namespace Vantrel {

namespace {

std::vector<std::uint8_t> Encode(const std::uint8_t* bytes, std::size_t count) {
    std::vector<std::uint8_t> out;
    // This is the smallest possible result; an escaped byte takes three places, so the vector may
    // still grow.
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const char ch = static_cast<char>(bytes[i]);
        if (ch == ' ') {
            out.push_back('+');
        } else if (WebUtility::IsUrlSafeChar(ch)) {
            // Bytes from 0x80 up match none of the safe characters and fall through to the escape.
            out.push_back(bytes[i]);
        } else {
            out.push_back('%');
            // High digit first: 0xE9 gives 14 and 9, written as %E9.
            out.push_back(static_cast<std::uint8_t>(WebUtility::IntToHex((bytes[i] >> 4) & 0xF)));
            out.push_back(static_cast<std::uint8_t>(WebUtility::IntToHex(bytes[i] & 0xF)));
        }
    }
    return out;
}

} // namespace

std::optional<std::string> WebUtility::UrlEncode(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    const std::vector<std::uint8_t> encoded =
        Encode(reinterpret_cast<const std::uint8_t*>(text->data()), text->size());
    return std::string(encoded.begin(), encoded.end());
}

std::optional<std::vector<std::uint8_t>> WebUtility::UrlEncodeToBytes(const std::vector<std::uint8_t>* bytes,
                                                                      int offset, int count) {
    if (!ValidateUrlEncodingParameters(bytes, offset, count)) return std::nullopt;
    return Encode(bytes->data() + offset, static_cast<std::size_t>(count));
}

bool WebUtility::ValidateUrlEncodingParameters(const std::vector<std::uint8_t>* bytes, int offset,
                                               int count) {
    // Comes before the null check that throws, so null with a count of 0 passes quietly whatever
    // the offset.
    if (bytes == nullptr && count == 0) return false;
    if (bytes == nullptr) throw std::invalid_argument("bytes");
    const auto size = static_cast<long long>(bytes->size());
    if (offset < 0 || offset > size) throw std::out_of_range("offset");
    // The sum is made in 64 bits, so a large offset and count cannot overflow. Offset 5 with count
    // 0 is valid for 5 bytes and encodes to an empty array.
    if (count < 0 || static_cast<long long>(offset) + count > size) throw std::out_of_range("count");
    return true;
}

bool WebUtility::IsUrlSafeChar(char ch) {
    if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return true;
    switch (ch) {
    case '-':
    case '_':
    case '.':
    case '!':
    case '*':
    case '(':
    case ')':
        return true;
    default:
        return false;
    }
}

char WebUtility::IntToHex(int n) {
    return static_cast<char>(n <= 9 ? n + '0' : n - 10 + 'A');
}

int WebUtility::HexToInt(char h) {
    if (h >= '0' && h <= '9') return h - '0';
    if (h >= 'a' && h <= 'f') return h - 'a' + 10;
    if (h >= 'A' && h <= 'F') return h - 'A' + 10;
    return -1;
}

void WebUtility::ConvertSmpToUtf16(std::uint32_t smpChar, char16_t& leadingSurrogate,
                                   char16_t& trailingSurrogate) {
    // U+1F600 leaves 0xF600: its upper bits 0x3D give 0xD83D, its low ten bits 0x200 give 0xDE00.
    const std::uint32_t utf32 = smpChar - 0x10000;
    leadingSurrogate = static_cast<char16_t>(0xD800 + (utf32 >> 10));
    trailingSurrogate = static_cast<char16_t>(0xDC00 + (utf32 & 0x3FF));
}

} // namespace Vantrel
