#include "core/utility/Json.h"

#include <charconv>
#include <cmath>

namespace Vantrel {

JsonError::JsonError(std::string reason) : std::runtime_error(reason), m_Reason(std::move(reason)) {
    m_What = m_Reason;
}

void JsonError::PrependPath(std::string_view segment) {
    m_Path = m_Path.empty() ? std::string(segment) : std::string(segment) + "." + m_Path;
    m_What = m_Path + ": " + m_Reason;
}

JsonDom ParseJson(std::string_view text) {
    try {
        return JsonDom::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(e.what());
    }
}

namespace JsonDetail {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendEscapedCodePoint(std::string& out, unsigned codePoint) {
    out += "\\u00";
    out += kHex[(codePoint >> 4) & 0xF];
    out += kHex[codePoint & 0xF];
}

// Length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is not one.
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned codePoint = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) return 0;
    return length;
}

template <class F> void AppendFloating(std::string& out, F value) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out += text;
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

} // namespace

// Text goes out as UTF-8 with quotes, backslashes and control characters (U+0000-U+001F, U+007F-U+009F)
// escaped; a byte that is not part of well-formed UTF-8 is written as U+FFFD so the text always reads back.
void AppendString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F)
                    AppendEscapedCodePoint(out, c);
                else
                    out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(text.substr(i));
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            AppendEscapedCodePoint(out, static_cast<unsigned char>(text[i + 1]));
        else
            out.append(text.substr(i, length));
        i += length;
    }
    out += '"';
}

void AppendFloat(std::string& out, float value) {
    AppendFloating(out, value);
}
void AppendFloat(std::string& out, double value) {
    AppendFloating(out, value);
}

void Fail(std::string reason) {
    throw JsonError(std::move(reason));
}

void Mismatch(const char* expected, const JsonDom& found) {
    Fail(std::string("expected ") + expected + ", found " + found.type_name());
}

double ReadFloating(const JsonDom& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<double>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    Mismatch("a number", value);
}

std::int64_t ReadSigned(const JsonDom& value, std::int64_t min, std::int64_t max) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(max))
            Fail("integer " + std::to_string(number) + " out of range");
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < min || number > max) Fail("integer " + std::to_string(number) + " out of range");
        return number;
    }
    Mismatch("an integer", value);
}

std::uint64_t ReadUnsigned(const JsonDom& value, std::uint64_t max) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > max) Fail("integer " + std::to_string(number) + " out of range");
        return number;
    }
    if (value.is_number_integer())
        Fail("integer " + std::to_string(value.get<std::int64_t>()) + " out of range");
    Mismatch("an integer", value);
}

std::int64_t ParseSignedKey(std::string_view key, std::int64_t min, std::int64_t max) {
    std::int64_t number = 0;
    const auto result = std::from_chars(key.data(), key.data() + key.size(), number);
    if (key.empty() || result.ec != std::errc() || result.ptr != key.data() + key.size() || number < min ||
        number > max)
        Fail("key \"" + std::string(key) + "\" is not an integer in range");
    return number;
}

std::uint64_t ParseUnsignedKey(std::string_view key, std::uint64_t max) {
    std::uint64_t number = 0;
    const auto result = std::from_chars(key.data(), key.data() + key.size(), number);
    if (key.empty() || result.ec != std::errc() || result.ptr != key.data() + key.size() || number > max)
        Fail("key \"" + std::string(key) + "\" is not an integer in range");
    return number;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

} // namespace JsonDetail

} // namespace Vantrel
