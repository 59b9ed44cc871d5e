/*
 * Supplies the non-template half of the JSON reader and writer: the escaping, number formatting,
 * range checks and key parsing that the templates call. The writing helpers append to the caller's
 * string, while the reading helpers take one value from a shared cursor, peeking at its kind first
 * so that a mismatch can name what was found. A bad value is thrown as a JsonError from the
 * deepest level, and the enclosing members, keys and items add their names to its path as it
 * unwinds.
 */
#include "core/utility/Json.h"

#include <charconv>
#include <cmath>

namespace Vantrel {

JsonError::JsonError(std::string reason) : std::runtime_error(reason), m_Reason(std::move(reason)) {
    m_What = m_Reason;
}

// Called from the innermost level outwards, so each segment goes in front: "1" and then "Items"
// give "Items.1". The message is rebuilt from the bare reason each time, which keeps the path from
// appearing twice.
void JsonError::PrependPath(std::string_view segment) {
    m_Path = m_Path.empty() ? std::string(segment) : std::string(segment) + "." + m_Path;
    m_What = m_Path + ": " + m_Reason;
}

JsonDom ParseJson(std::string_view text) {
    try {
        return JsonDom::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // Translated so that callers have a single error type to catch for malformed text.
        throw JsonError(e.what());
    }
}

// Malformed text gives false, not an error, because every cursor call sits inside the try.
bool HoldsOnlyNull(std::string_view text) {
    JsonCursor cursor(text);
    try {
        if (cursor.Peek() != JsonCursor::Kind::Null) return false;
        cursor.ReadNull();
        cursor.Finish();
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

namespace JsonDetail {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Writes two hex digits after a fixed 00, so the code point must not exceed 0xFF; 0x1F ends in
// 001f.
void AppendEscapedCodePoint(std::string& out, unsigned codePoint) {
    out += "\\u00";
    out += kHex[(codePoint >> 4) & 0xF];
    out += kHex[codePoint & 0xF];
}

// Kept generic so that a float is formatted as a float: 0.1f gives 0.1, where widening it to
// double first would give 0.10000000149011612.
template <class F> void AppendFloating(std::string& out, F value) {
    // JSON has no number token for NaN or the infinities; these strings are the spellings
    // ReadFloating accepts.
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
    // Keeps the value recognisable as floating: 1 becomes 1.0, while 0.5 and 1e+20 already show it
    // and stay as they are.
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

} // namespace

// Text goes out as UTF-8 with quotes, backslashes and control characters (U+0000-U+001F, U+007F-U+009F)
// escaped; a byte that is not part of well-formed UTF-8 is written as U+FFFD so the text always reads back.
void AppendString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        // Printable ASCII other than the quote and the backslash goes out as it is, a run at a time.
        std::size_t plain = i;
        while (plain < text.size()) {
            const auto p = static_cast<unsigned char>(text[plain]);
            if (p < 0x20 || p >= 0x7F || p == '"' || p == '\\') break;
            ++plain;
        }
        if (plain != i) {
            out.append(text.data() + i, plain - i);
            i = plain;
            // The run may have ended the text, so the size is tested again before text[i] is read.
            continue;
        }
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
        const std::size_t length = JsonCursor::Utf8SequenceLength(text.substr(i));
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Skips just the bad byte, so a valid character right after it survives: 0xFF followed
            // by A gives U+FFFD and then A.
            ++i;
            continue;
        }
        // U+0080 to U+009F are encoded as 0xC2 plus a second byte equal to the code point, so 0xC2
        // 0x85 is escaped as 0085.
        if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            AppendEscapedCodePoint(out, static_cast<unsigned char>(text[i + 1]));
        else
            out.append(text.substr(i, length));
        i += length;
    }
    out += '"';
}

// The 4 in the size test reserves room for the comma, two quotes and colon, so names up to 60
// bytes can use the buffer. A longer name, or one needing escapes, goes through AppendString.
void AppendMemberName(std::string& out, std::string_view name, bool comma) {
    // Field names are short plain words: one append for the separator, the quoted name and the colon.
    char buffer[64];
    std::size_t n = 0;
    bool plain = name.size() + 4 <= sizeof buffer;
    if (plain && comma) buffer[n++] = ',';
    if (plain) buffer[n++] = '"';
    for (std::size_t i = 0; plain && i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        plain = c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
        buffer[n++] = name[i];
    }
    if (plain) {
        buffer[n++] = '"';
        buffer[n++] = ':';
        out.append(buffer, n);
        return;
    }
    // Nothing has reached the output yet, even if the loop stopped midway, so the slow path starts
    // from the separator.
    if (comma) out += ',';
    AppendString(out, name);
    out += ':';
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

void Mismatch(const char* expected, JsonCursor::Kind found) {
    Fail(std::string("expected ") + expected + ", found " + JsonCursor::KindName(found));
}

// The three strings must match exactly; "nan" is reported as a mismatch, using the kind saved
// before the string was read.
double ReadFloating(JsonCursor& cursor) {
    const JsonCursor::Kind kind = cursor.Peek();
    if (kind == JsonCursor::Kind::Number) return cursor.ReadNumber().floatingValue;
    if (kind == JsonCursor::Kind::String) {
        const std::string_view text = cursor.ReadString();
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<double>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    Mismatch("a number", kind);
}

// Expects min to be at most zero and max at least zero, as the limits of a signed type are. The
// unsigned form then needs only the upper test, made before the cast: with max 127, 200 fails
// instead of wrapping.
std::int64_t ReadSigned(JsonCursor& cursor, std::int64_t min, std::int64_t max) {
    const JsonCursor::Kind kind = cursor.Peek();
    if (kind != JsonCursor::Kind::Number) Mismatch("an integer", kind);
    const JsonCursor::Number number = cursor.ReadNumber();
    switch (number.form) {
    case JsonCursor::Number::Form::Unsigned:
        if (number.unsignedValue > static_cast<std::uint64_t>(max))
            Fail("integer " + std::to_string(number.unsignedValue) + " out of range");
        return static_cast<std::int64_t>(number.unsignedValue);
    case JsonCursor::Number::Form::Signed:
        if (number.signedValue < min || number.signedValue > max)
            Fail("integer " + std::to_string(number.signedValue) + " out of range");
        return number.signedValue;
    case JsonCursor::Number::Form::Floating:
        break;
    }
    // A floating token is refused even when its value is whole, so 5.0 is not taken as 5.
    Mismatch("an integer", kind);
}

std::uint64_t ReadUnsigned(JsonCursor& cursor, std::uint64_t max) {
    const JsonCursor::Kind kind = cursor.Peek();
    if (kind != JsonCursor::Kind::Number) Mismatch("an integer", kind);
    const JsonCursor::Number number = cursor.ReadNumber();
    switch (number.form) {
    case JsonCursor::Number::Form::Unsigned:
        if (number.unsignedValue > max)
            Fail("integer " + std::to_string(number.unsignedValue) + " out of range");
        return number.unsignedValue;
    case JsonCursor::Number::Form::Signed:
        // Fail does not return, so control cannot run on into the next case.
        Fail("integer " + std::to_string(number.signedValue) + " out of range");
    case JsonCursor::Number::Form::Floating:
        break;
    }
    Mismatch("an integer", kind);
}

std::int64_t ParseSignedKey(std::string_view key, std::int64_t min, std::int64_t max) {
    std::int64_t number = 0;
    const auto result = std::from_chars(key.data(), key.data() + key.size(), number);
    // Parsing stops at the first character that does not fit, so the end pointer must reach the
    // end of the key: "12a" parses 12 but is refused. A number too large for 64 bits sets the
    // error code, and the narrower key type is held by min and max.
    if (key.empty() || result.ec != std::errc() || result.ptr != key.data() + key.size() || number < min ||
        number > max)
        Fail("key \"" + std::string(key) + "\" is not an integer in range");
    return number;
}

std::uint64_t ParseUnsignedKey(std::string_view key, std::uint64_t max) {
    std::uint64_t number = 0;
    const auto result = std::from_chars(key.data(), key.data() + key.size(), number);
    // Parsing into an unsigned type accepts no minus sign, so "-1" is refused here and does not
    // wrap to a huge key.
    if (key.empty() || result.ec != std::errc() || result.ptr != key.data() + key.size() || number > max)
        Fail("key \"" + std::string(key) + "\" is not an integer in range");
    return number;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Equal lengths are required first, since the loop indexes both texts by the length of one.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        // Folds A to Z only, independent of locale; bytes of multi-byte characters must match
        // exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

} // namespace JsonDetail

} // namespace Vantrel
