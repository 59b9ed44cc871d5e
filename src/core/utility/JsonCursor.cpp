/*
 * Walks JSON text front to back without building a tree: a caller peeks at the next kind, then
 * makes the matching read, which leaves the position just past what it consumed. Containers are
 * driven by a loop, where a begin call pushes a state onto a stack and each next call either
 * stands on a value the caller must consume or pops the state at the closing bracket. Returned
 * string views point into the input, which must outlive them, or into a scratch buffer that later
 * string reads overwrite. Faults throw with the current byte position, and a whole document ends
 * with the check for trailing text.
 */
#include "core/utility/JsonCursor.h"

#include "core/utility/JsonError.h"
#include "core/utility/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Vantrel {

namespace {

// These states tell whether a separator is due, not whether the container is an object or an
// array, so the caller must pair each begin call with its own next call.
constexpr char kFresh = 'f'; // container opened, nothing read yet
constexpr char kAfter = 'a'; // at least one member or item read

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for a character that is not a hex digit, which lets the caller tell it from the valid
// digit 0.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// Skipping the mark by position rather than trimming the view keeps reported byte offsets relative
// to the full input.
JsonCursor::JsonCursor(std::string_view text) : m_Text(text) {
    if (m_Text.starts_with("\xEF\xBB\xBF")) m_Pos = 3;
}

// The lead byte fixes the length and supplies the top bits, and each continuation byte adds six
// more. For E2 82 AC the value goes 0x2, 0x82, 0x20AC, and the result is 3. Reads the first byte
// unchecked, so the text must not be empty.
std::size_t JsonCursor::Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned codePoint = 0;
    // C0 and C1 are left out because they could only begin overlong two-byte forms, so the later
    // overlong test needs to cover just lengths 3 and 4.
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
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, ED A0 80 to the surrogate
    // 0xD800, and F4 90 80 80 to 0x110000, one past the last code point.
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) return 0;
    return length;
}

const char* JsonCursor::KindName(Kind kind) {
    switch (kind) {
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return "boolean";
    case Kind::Number:
        return "number";
    case Kind::String:
        return "string";
    case Kind::Array:
        return "array";
    case Kind::Object:
        return "object";
    }
    return "value";
}

void JsonCursor::Syntax(std::string_view what) const {
    throw JsonError("syntax error at byte " + std::to_string(m_Pos) + ": " + std::string(what));
}

void JsonCursor::SkipSpace() {
    while (m_Pos < m_Text.size() && IsSpace(m_Text[m_Pos]))
        ++m_Pos;
}

// Checks for the end before indexing, and moves only on a match, so the reported offset is that of
// the unexpected character.
void JsonCursor::Expect(char c) {
    SkipSpace();
    if (m_Pos >= m_Text.size()) Syntax(std::string("unexpected end of input; expected '") + c + "'");
    if (m_Text[m_Pos] != c) Syntax(std::string("expected '") + c + "'");
    ++m_Pos;
}

// Decides from the first character alone and consumes only whitespace. Seeing 't' promises a
// boolean, but the spelling is checked by the read that follows.
JsonCursor::Kind JsonCursor::Peek() {
    SkipSpace();
    if (m_Pos >= m_Text.size()) Syntax("unexpected end of input; expected a value");
    switch (m_Text[m_Pos]) {
    case '{':
        return Kind::Object;
    case '[':
        return Kind::Array;
    case '"':
        return Kind::String;
    case 't':
    case 'f':
        return Kind::Boolean;
    case 'n':
        return Kind::Null;
    default:
        if (m_Text[m_Pos] == '-' || IsDigit(m_Text[m_Pos])) return Kind::Number;
        Syntax("expected a value");
    }
}

// Near the end of the text the substring comes back shorter than the word and simply fails to
// match. Nothing checks what follows the word: in "truex" the 'x' is rejected by the next step,
// which expects a separator, a bracket or the end.
void JsonCursor::Literal(std::string_view word) {
    if (m_Text.substr(m_Pos, word.size()) != word) Syntax("invalid literal");
    m_Pos += word.size();
}

void JsonCursor::ReadNull() {
    SkipSpace();
    Literal("null");
}

// Whatever does not start with 't' is held to "false", so a value of another kind throws here
// instead of yielding false.
bool JsonCursor::ReadBool() {
    SkipSpace();
    if (m_Pos < m_Text.size() && m_Text[m_Pos] == 't') {
        Literal("true");
        return true;
    }
    Literal("false");
    return false;
}

// Advances over the number grammar without converting. It returns at least one digit or throws,
// which is why its caller may look at the first character unchecked.
std::string_view JsonCursor::Token() {
    SkipSpace();
    const std::size_t start = m_Pos;
    auto digits = [&] {
        const std::size_t from = m_Pos;
        while (m_Pos < m_Text.size() && IsDigit(m_Text[m_Pos]))
            ++m_Pos;
        if (m_Pos == from) Syntax("invalid number");
    };
    if (m_Pos < m_Text.size() && m_Text[m_Pos] == '-') ++m_Pos;
    // A leading zero must stand alone. For "01" the token is "0", and the '1' left behind fails at
    // the next separator or end check.
    if (m_Pos < m_Text.size() && m_Text[m_Pos] == '0')
        ++m_Pos;
    else
        digits();
    if (m_Pos < m_Text.size() && m_Text[m_Pos] == '.') {
        ++m_Pos;
        digits();
    }
    if (m_Pos < m_Text.size() && (m_Text[m_Pos] == 'e' || m_Text[m_Pos] == 'E')) {
        ++m_Pos;
        if (m_Pos < m_Text.size() && (m_Text[m_Pos] == '+' || m_Text[m_Pos] == '-')) ++m_Pos;
        digits();
    }
    return m_Text.substr(start, m_Pos - start);
}

// Tries an exact 64-bit integer first and falls back to double. 18446744073709551615 stays
// unsigned, while 18446744073709551616 is out of range for from_chars and drops through to the
// floating form.
JsonCursor::Number JsonCursor::ReadNumber() {
    const std::string_view token = Token();
    const char* first = token.data();
    const char* last = first + token.size();
    Number number;
    if (token.find_first_of(".eE") == std::string_view::npos) {
        if (token[0] == '-') {
            std::int64_t value = 0;
            if (std::from_chars(first, last, value).ec == std::errc()) {
                number.form = Number::Form::Signed;
                number.signedValue = value;
                number.floatingValue = static_cast<double>(value);
                return number;
            }
        } else {
            std::uint64_t value = 0;
            if (std::from_chars(first, last, value).ec == std::errc()) {
                number.unsignedValue = value;
                number.floatingValue = static_cast<double>(value);
                return number;
            }
        }
    }
    // Past 64 bits, an integer reads as a floating-point number.
    number.form = Number::Form::Floating;
    const auto result = std::from_chars(first, last, number.floatingValue);
    // The out-of-range code covers both directions, so strtod is used to tell them apart: 1e-400
    // becomes zero and is accepted, 1e400 becomes infinity and throws. The copy supplies the
    // terminating null that strtod needs and a view lacks.
    if (result.ec == std::errc::result_out_of_range) {
        // Too small a magnitude rounds to zero or a subnormal; too large a one does not fit.
        const std::string copy(token);
        number.floatingValue = std::strtod(copy.c_str(), nullptr);
        if (std::isinf(number.floatingValue)) Syntax("number overflow");
    } else if (result.ec != std::errc() || result.ptr != last) {
        Syntax("invalid number");
    }
    return number;
}

// Entered with the position just after the 'u'. A code point above 0xFFFF takes two escapes, so a
// high surrogate must be followed at once by a second one holding the low half.
void JsonCursor::AppendCodeUnitEscape() {
    auto unit = [&] {
        // The length is checked before any digit is read, and the position moves only after all
        // four are valid, so a bad digit is reported at the start of its group.
        if (m_Pos + 4 > m_Text.size()) Syntax("incomplete \\u escape");
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexValue(m_Text[m_Pos + i]);
            if (digit < 0) Syntax("invalid \\u escape");
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        m_Pos += 4;
        return value;
    };
    std::uint32_t codePoint = unit();
    if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) Syntax("lone low surrogate");
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
        if (m_Text.substr(m_Pos, 2) != "\\u") Syntax("high surrogate without its low surrogate");
        m_Pos += 2;
        const std::uint32_t low = unit();
        if (low < 0xDC00 || low > 0xDFFF) Syntax("high surrogate without its low surrogate");
        // Each half carries ten bits. For D83D and DE00 this is 0x10000 + 0xF400 + 0x200 =
        // 0x1F600.
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(m_Scratch, codePoint);
}

std::string_view JsonCursor::ReadString() {
    SkipSpace();
    if (m_Pos >= m_Text.size() || m_Text[m_Pos] != '"') Syntax("expected a string");
    ++m_Pos;
    const std::size_t start = m_Pos;
    // Plain text up to the closing quote is handed out in place.
    while (m_Pos < m_Text.size()) {
        const auto c = static_cast<unsigned char>(m_Text[m_Pos]);
        // The length uses the position of the quote, and the increment then leaves the cursor past
        // it.
        if (c == '"') return m_Text.substr(start, m_Pos++ - start);
        // Bytes from 0x80 up leave the fast path too, since they need UTF-8 validation; a control
        // character leaves it to be rejected by the loop below.
        if (c == '\\' || c < 0x20 || c >= 0x80) break;
        ++m_Pos;
    }
    // Keeps the plain prefix already scanned, so the slow loop carries on from the current
    // position instead of starting over.
    m_Scratch.assign(m_Text.substr(start, m_Pos - start));
    while (m_Pos < m_Text.size()) {
        const auto c = static_cast<unsigned char>(m_Text[m_Pos]);
        if (c == '"') {
            ++m_Pos;
            return m_Scratch;
        }
        if (c < 0x20) Syntax("control character in a string");
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(m_Text.substr(m_Pos));
            if (length == 0) Syntax("invalid UTF-8 in a string");
            m_Scratch.append(m_Text.substr(m_Pos, length));
            m_Pos += length;
            continue;
        }
        if (c != '\\') {
            m_Scratch += static_cast<char>(c);
            ++m_Pos;
            continue;
        }
        // A backslash as the last byte has no escape character to read, so it ends as an
        // unterminated string.
        if (++m_Pos >= m_Text.size()) break;
        const char escape = m_Text[m_Pos++];
        switch (escape) {
        case '"':
        case '\\':
        case '/':
            m_Scratch += escape;
            break;
        case 'b':
            m_Scratch += '\b';
            break;
        case 'f':
            m_Scratch += '\f';
            break;
        case 'n':
            m_Scratch += '\n';
            break;
        case 'r':
            m_Scratch += '\r';
            break;
        case 't':
            m_Scratch += '\t';
            break;
        case 'u':
            AppendCodeUnitEscape();
            break;
        default:
            Syntax("invalid escape");
        }
    }
    Syntax("unterminated string");
}

void JsonCursor::BeginObject() {
    Expect('{');
    m_Open += kFresh;
}

// The closing brace is tested before the comma, so "{}" works. After a comma a name is required,
// which makes "{"a":1,}" fail in the string read.
bool JsonCursor::NextMember(std::string_view& name, std::string& storage) {
    SkipSpace();
    if (m_Open.empty()) Syntax("no object is open");
    if (m_Pos >= m_Text.size()) Syntax("unexpected end of input in an object");
    const char c = m_Text[m_Pos];
    if (c == '}') {
        ++m_Pos;
        m_Open.pop_back();
        return false;
    }
    if (m_Open.back() == kAfter) {
        if (c != ',') Syntax("expected ',' or '}'");
        ++m_Pos;
    }
    m_Open.back() = kAfter;
    name = ReadString();
    // The scratch buffer would be overwritten by the next decoded string, possibly this member's
    // own value, so a name held there moves to the caller's storage. Names read in place need no
    // copy.
    if (!name.empty() && name.data() == m_Scratch.data()) {
        storage.assign(name);
        name = storage;
    }
    Expect(':');
    return true;
}

void JsonCursor::BeginArray() {
    Expect('[');
    m_Open += kFresh;
}

// Consumes the comma but not the item. In "[1,]" it therefore returns true after the comma, and
// the caller's read of the value then fails on the bracket.
bool JsonCursor::NextItem() {
    SkipSpace();
    if (m_Open.empty()) Syntax("no array is open");
    if (m_Pos >= m_Text.size()) Syntax("unexpected end of input in an array");
    const char c = m_Text[m_Pos];
    if (c == ']') {
        ++m_Pos;
        m_Open.pop_back();
        return false;
    }
    if (m_Open.back() == kAfter) {
        if (c != ',') Syntax("expected ',' or ']'");
        ++m_Pos;
    }
    m_Open.back() = kAfter;
    return true;
}

// For {"a":[1,2]} the closers grow to "}]", shrink to "}" after the 2, and are empty after the
// final brace, which ends the loop. A scalar never adds one, so a single pass is enough. Strings
// are still decoded, so an earlier view into the scratch buffer does not survive this call.
void JsonCursor::Skip() {
    // Iterative, so no nesting depth can exhaust the stack; `closers` holds the kind of each open container.
    std::string closers;
    std::string_view name;
    std::string storage;
    do {
        switch (Peek()) {
        case Kind::Null:
            ReadNull();
            break;
        case Kind::Boolean:
            ReadBool();
            break;
        case Kind::Number:
            ReadNumber();
            break;
        case Kind::String:
            ReadString();
            break;
        case Kind::Object:
            BeginObject();
            closers += '}';
            break;
        case Kind::Array:
            BeginArray();
            closers += ']';
            break;
        }
        // Close every container that has nothing more, then stand on the next value.
        while (!closers.empty()) {
            const bool more = closers.back() == '}' ? NextMember(name, storage) : NextItem();
            if (more) break;
            closers.pop_back();
        }
    } while (!closers.empty());
}

void JsonCursor::Finish() {
    SkipSpace();
    if (m_Pos != m_Text.size()) Syntax("unexpected text after the document");
}

} // namespace Vantrel
