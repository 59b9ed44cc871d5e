/*
 * Renders numbers, enum values and whole item patterns such as "{0,6:F1}" into text. Where a value
 * needs rounding, grouping or an exponent it becomes a Number, decimal digits with a scale, and
 * the rest is work on digits with no binary arithmetic. ParseStandard picks the route: a letter
 * with an optional precision goes to the Append helpers, other text to CustomPattern, which
 * measures its pattern before it writes. FormatList walks the item pattern, leaves each value's
 * text to its argument and adds the padding itself. Bad patterns and indexes end in a FormatError.
 */
#include "core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace Vantrel {

namespace {

constexpr std::string_view kBadFormat = "Input string was not in a correct format.";
constexpr std::string_view kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr int kMaxPrecision = 1000;
// Item indexes and widths stay below this, so readNumber's next step, at most 999999 * 10 + 9,
// fits an int.
constexpr int kMaxItemNumber = 1000000;

[[noreturn]] void Fail(std::string_view message) {
    throw FormatError(std::string(message));
}

// A decimal number: value = 0.digits x 10^scale. Digits carry no leading or trailing zeros; zero has none.
struct Number {
    // Stays set when rounding leaves no digits, so -0.001 as F2 gives "-0.00".
    bool negative = false;
    std::string digits;
    // The decimal point's place counted from the first digit: 1200 is "12" with scale 4, 0.05 is
    // "5" with scale -1.
    int scale = 0;
};

// Dropping end zeros keeps the value, since the scale counts from the front. A number left without
// digits gets scale 0, the form of zero the Append helpers rely on.
void TrimTrailingZeros(Number& n) {
    while (!n.digits.empty() && n.digits.back() == '0')
        n.digits.pop_back();
    if (n.digits.empty()) n.scale = 0;
}

Number FromInteger(std::uint64_t magnitude, bool negative) {
    Number n;
    n.negative = negative;
    if (magnitude != 0) {
        n.digits = std::to_string(magnitude);
        n.scale = static_cast<int>(n.digits.size());
        TrimTrailingZeros(n);
    }
    return n;
}

// Reads the text of std::to_chars in scientific form ("d.ddde+XX").
Number FromScientific(std::string_view text, bool negative) {
    Number n;
    n.negative = negative;
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') n.digits += c;
    int exponent = 0;
    std::string_view expText = text.substr(e + 1);
    // std::from_chars takes a minus sign but no plus; with the '+' left in, the exponent would
    // stay 0.
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    const std::size_t firstNonZero = n.digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        n.digits.clear();
        return n;
    }
    n.digits.erase(0, firstNonZero);
    // The text has one digit before its point and a Number has none, hence the 1: "1.25e+02"
    // becomes "125" with scale 3.
    n.scale = exponent + 1 - static_cast<int>(firstNonZero);
    TrimTrailingZeros(n);
    return n;
}

// Every decimal digit of the binary value (a double has at most 767 significant digits).
Number ExactDigits(double value) {
    // Holds the first digit, the point, 767 decimals and an exponent such as "e-308", 774
    // characters in all.
    char buffer[800];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 767);
    return FromScientific(std::string_view(buffer, result.ptr - buffer), std::signbit(value));
}

// The fewest digits that read back as the same value of the original type.
Number ShortestDigits(double value, bool single) {
    char buffer[64];
    const auto result =
        single
            ? std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<float>(value)),
                            std::chars_format::scientific)
            : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buffer, result.ptr - buffer), std::signbit(value));
}

// Keeps `position` leading digits, rounding half away from zero.
void Round(Number& n, int position) {
    // At a negative position the value is under a tenth of the last kept unit and rounds to zero.
    // Position 0 goes on, because a first digit of 5 or more still rounds up to 1.
    if (position < 0) {
        n.digits.clear();
        n.scale = 0;
        return;
    }
    const auto keep = static_cast<std::size_t>(position);
    if (keep >= n.digits.size()) return;
    const bool up = n.digits[keep] >= '5';
    n.digits.resize(keep);
    if (up) {
        std::size_t i = keep;
        // The carry runs through nines, which turn into end zeros and are cut off: "1996" kept to
        // three digits becomes "2" with the same scale.
        while (i > 0 && n.digits[i - 1] == '9')
            --i;
        // No digit is left to take the carry, so the number gains a place: 9.96 at position 2
        // becomes "1" with scale 2, which is 10.
        if (i == 0) {
            n.digits = "1";
            ++n.scale;
        } else {
            n.digits.resize(i);
            ++n.digits[i - 1];
        }
    }
    TrimTrailingZeros(n);
}

// Outside the digits this reads '0', which supplies both the zeros trimmed from the end and those
// between the point and a small number's first digit.
char DigitAt(const Number& n, int index) {
    return index >= 0 && index < static_cast<int>(n.digits.size()) ? n.digits[static_cast<std::size_t>(index)]
                                                                   : '0';
}

void AppendSign(std::string& out, const Number& n) {
    if (n.negative) out += '-';
}

void AppendFixed(std::string& out, const Number& n, int precision, bool grouping) {
    if (n.scale > 0) {
        for (int i = 0; i < n.scale; ++i) {
            // A comma goes before a digit when the integer digits still to come are a multiple of
            // 3: with scale 7, before indexes 1 and 4, as in 1,234,567.
            if (grouping && i > 0 && (n.scale - i) % 3 == 0) out += ',';
            out += DigitAt(n, i);
        }
    } else {
        out += '0';
    }
    if (precision > 0) {
        out += '.';
        // For 0.05 the two decimals come from indexes -1 and 0, so the zero after the point needs
        // no special case.
        for (int k = 0; k < precision; ++k)
            out += DigitAt(n, n.scale + k);
    }
}

void AppendExponent(std::string& out, int exponent, char expChar, int minDigits) {
    out += expChar;
    out += exponent < 0 ? '-' : '+';
    const std::string text = std::to_string(exponent < 0 ? -exponent : exponent);
    out.append(text.size() < static_cast<std::size_t>(minDigits) ? minDigits - text.size() : 0, '0');
    out += text;
}

void AppendScientific(std::string& out, const Number& n, int precision, char expChar) {
    out += n.digits.empty() ? '0' : n.digits[0];
    if (precision > 0) {
        out += '.';
        for (int k = 1; k <= precision; ++k)
            out += DigitAt(n, k);
    }
    // The exponent is one less than the scale, because one digit stands before the point. Zero has
    // scale 0 and would show -1, so it is handled apart.
    AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, expChar, 3);
}

void AppendGeneral(std::string& out, const Number& n, int maxDigits, char expChar) {
    int position = n.scale;
    bool scientific = false;
    // Fixed notation reaches down to 0.0001 (scale -3) and up to maxDigits integer digits. 0.00001
    // has scale -4 and prints as 1E-05; 123456 rounded to 3 digits prints as 1.23E+05.
    if (!n.digits.empty() && (position > maxDigits || position < -3)) {
        position = 1;
        scientific = true;
    }
    std::size_t i = 0;
    if (position > 0) {
        for (int k = 0; k < position; ++k)
            out += i < n.digits.size() ? n.digits[i++] : '0';
    } else {
        out += '0';
    }
    // The point is written only with digits after it. A negative position adds its zeros first:
    // scale -3 puts three before the digits.
    if (i < n.digits.size()) {
        out += '.';
        for (int k = position; k < 0; ++k)
            out += '0';
        out.append(n.digits, i);
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2);
}

struct StandardFormat {
    char letter = 0; // 0 for an empty format
    // -1 when the format gives none; the letters then apply their own defaults.
    int precision = -1;
};

// A standard numeric format is one letter with an optional precision; anything else is a custom pattern.
std::optional<StandardFormat> ParseStandard(std::string_view fmt) {
    StandardFormat result;
    if (fmt.empty()) return result;
    const char letter = fmt[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
    const std::string_view digits = fmt.substr(1);
    // "F2x" is therefore no error but a custom pattern made up of literals.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    result.letter = letter;
    if (!digits.empty()) {
        // Checked before std::stoi, so a long run of digits raises FormatError and not
        // std::out_of_range. Leading zeros count: "F00002" fails.
        if (digits.size() > 4) Fail(kBadFormat);
        result.precision = std::stoi(std::string(digits));
        if (result.precision > kMaxPrecision) Fail(kBadFormat);
    }
    return result;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Custom numeric patterns: '0' and '#' digit places, '.', ',' grouping or scaling, '%', quoted or escaped
// literals, and up to three ';' sections (positive, negative, zero).
class CustomPattern {
public:
    // section_ remains a view into fmt, so fmt must outlive the object. The parameter n has been
    // moved from, which is why the body reads n_.
    CustomPattern(std::string_view fmt, Number n) : n_(std::move(n)) {
        std::vector<std::string_view> sections = Split(fmt);
        const bool zero = n_.digits.empty();
        std::size_t chosen = 0;
        if (n_.negative && !zero && sections.size() >= 2 && !sections[1].empty())
            chosen = 1;
        else if (zero && sections.size() == 3 && !sections[2].empty())
            chosen = 2;
        section_ = sections[chosen];
        // The first section also serves negative numbers and needs a '-' added. The negative
        // section brings its own marks: -5 in "0;(0)" prints "(5)".
        showSign_ = chosen == 0;
    }

    // Serves one call per object, as the counts and digit strings only grow. Analyse must run
    // first, and rounding must follow the scale shift so that it cuts at the places actually
    // printed.
    void AppendTo(std::string& out) {
        Analyse();
        // Each '%' multiplies by 100 and each scaling comma divides by 1000 by moving the point:
        // 0.256 in "0%" becomes 25.6 and rounds to 26%.
        if (!n_.digits.empty()) n_.scale += 2 * percent_ - 3 * scaling_;
        Round(n_, n_.scale + fracPlaces_);

        for (int i = 0; i < n_.scale; ++i)
            intDigits_ += DigitAt(n_, i);
        // Zeros are owed from the first '0' to the point: "#000" has 4 places with its first '0'
        // at index 1, so 7 fills up to "007".
        const int minInt = firstZeroInt_ >= 0 ? intPlaces_ - firstZeroInt_ : 0;
        if (static_cast<int>(intDigits_.size()) < minInt)
            intDigits_.insert(0, minInt - intDigits_.size(), '0');
        for (int k = 0; k < fracPlaces_; ++k)
            fracDigits_ += DigitAt(n_, n_.scale + k);
        // End zeros go only as far back as the last '0' place: in "0.0##", 1.5 keeps "5" of "500"
        // and 2 keeps "0" of "000".
        while (static_cast<int>(fracDigits_.size()) > lastZeroFrac_ && !fracDigits_.empty() &&
               fracDigits_.back() == '0')
            fracDigits_.pop_back();

        // A value rounded to zero loses its sign here, unlike in the standard formats.
        if (showSign_ && n_.negative && !n_.digits.empty()) out += '-';
        Emit(out);
    }

private:
    // Returns at least one section, even for empty text. Quotes and backslashes are skipped as in
    // Walk, so a ';' inside them doesn't split.
    static std::vector<std::string_view> Split(std::string_view fmt) {
        std::vector<std::string_view> sections;
        std::size_t start = 0;
        for (std::size_t i = 0; i < fmt.size(); ++i) {
            const char c = fmt[i];
            if (c == '\\') {
                ++i;
            } else if (c == '\'' || c == '"') {
                const std::size_t close = fmt.find(c, i + 1);
                i = close == std::string_view::npos ? fmt.size() : close;
            } else if (c == ';' && sections.size() < 2) {
                sections.push_back(fmt.substr(start, i - start));
                start = i + 1;
            }
        }
        sections.push_back(fmt.substr(start));
        return sections;
    }

    // Calls `onLiteral(text)` for literal characters and `onSymbol(c)` for pattern symbols.
    template <class Literal, class Symbol> void Walk(Literal onLiteral, Symbol onSymbol) const {
        const std::string_view s = section_;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const char c = s[i];
            if (c == '\\') {
                if (i + 1 < s.size()) onLiteral(s.substr(++i, 1));
            } else if (c == '\'' || c == '"') {
                const std::size_t close = s.find(c, i + 1);
                const std::size_t end = close == std::string_view::npos ? s.size() : close;
                onLiteral(s.substr(i + 1, end - i - 1));
                i = end;
            } else if (c == '0' || c == '#' || c == '.' || c == ',' || c == '%') {
                onSymbol(c);
            } else {
                onLiteral(s.substr(i, 1));
            }
        }
    }

    // Commas wait in pendingCommas until what follows gives their meaning. A digit place makes
    // them grouping, as in "#,##0"; the point or the end makes each a division by 1000, so "0,,"
    // prints 12345678 as 12. Commas before the first place or after the point are ignored.
    void Analyse() {
        bool decimal = false;
        int pendingCommas = 0;
        Walk([](std::string_view) {},
             [&](char c) {
                 if (c == '0' || c == '#') {
                     if (decimal) {
                         ++fracPlaces_;
                         if (c == '0') lastZeroFrac_ = fracPlaces_;
                     } else {
                         if (pendingCommas > 0) grouping_ = true;
                         pendingCommas = 0;
                         if (c == '0' && firstZeroInt_ < 0) firstZeroInt_ = intPlaces_;
                         ++intPlaces_;
                     }
                 } else if (c == '.') {
                     if (!decimal) {
                         decimal = true;
                         scaling_ += pendingCommas;
                         pendingCommas = 0;
                     }
                 } else if (c == ',') {
                     if (!decimal && intPlaces_ > 0) ++pendingCommas;
                 } else if (c == '%') {
                     ++percent_;
                 }
             });
        scaling_ += pendingCommas;
    }

    // Groups are counted from the right end of intDigits_, not by pattern places, so extra digits
    // and literals between places don't shift the commas.
    void EmitIntDigit(std::string& out, std::size_t index) const {
        out += intDigits_[index];
        const std::size_t position = intDigits_.size() - 1 - index;
        if (grouping_ && position > 0 && position % 3 == 0) out += ',';
    }

    void Emit(std::string& out) {
        bool decimal = false;
        int intIndex = 0;
        int fracIndex = 0;
        const auto placed = static_cast<std::size_t>(intPlaces_);
        Walk([&](std::string_view text) { out += text; },
             [&](char c) {
                 if ((c == '0' || c == '#') && !decimal) {
                     // The first place also writes the digits that have no place of their own, so
                     // none are lost: 12345 in "00-00" gives "123-45".
                     if (intIndex == 0 && intDigits_.size() > placed)
                         for (std::size_t i = 0; i < intDigits_.size() - placed; ++i)
                             EmitIntDigit(out, i);
                     // Places match digits from the right: in "####" the number 5 leaves positions
                     // 3, 2 and 1 blank and fills position 0.
                     const auto position = static_cast<std::size_t>(intPlaces_ - 1 - intIndex);
                     if (position < intDigits_.size()) EmitIntDigit(out, intDigits_.size() - 1 - position);
                     ++intIndex;
                 } else if (c == '0' || c == '#') {
                     if (fracIndex < static_cast<int>(fracDigits_.size()))
                         out += fracDigits_[static_cast<std::size_t>(fracIndex)];
                     ++fracIndex;
                 } else if (c == '.' && !decimal) {
                     decimal = true;
                     // A pattern such as ".00" has no integer place, so the integer digits go out
                     // just before the point: 12.5 gives "12.50".
                     if (intPlaces_ == 0)
                         for (std::size_t i = 0; i < intDigits_.size(); ++i)
                             EmitIntDigit(out, i);
                     // With all decimals trimmed the point goes too: "0.##" prints 3 as "3".
                     if (!fracDigits_.empty()) out += '.';
                 } else if (c == '%') {
                     out += '%';
                 }
             });
    }

    Number n_;
    std::string_view section_;
    bool showSign_ = true;
    int intPlaces_ = 0;
    int fracPlaces_ = 0;
    // Stays -1 when the integer part has no '0', which lets it be empty: "#.##" prints 0.5 as
    // ".5".
    int firstZeroInt_ = -1;
    int lastZeroFrac_ = 0;
    bool grouping_ = false;
    int scaling_ = 0;
    int percent_ = 0;
    std::string intDigits_;
    std::string fracDigits_;
};

// F, N, E and P for a number whose digits are already exact.
bool AppendCommonStandard(std::string& out, Number n, const StandardFormat& fmt) {
    const int p = fmt.precision;
    switch (Upper(fmt.letter)) {
    case 'F':
    case 'N': {
        const int precision = p < 0 ? 2 : p;
        Round(n, n.scale + precision);
        AppendSign(out, n);
        AppendFixed(out, n, precision, Upper(fmt.letter) == 'N');
        return true;
    }
    case 'E': {
        const int precision = p < 0 ? 6 : p;
        // One digit stands before the point, so E2 keeps three: 1234.5 becomes "123" with scale 4
        // and prints as 1.23E+003.
        Round(n, precision + 1);
        AppendSign(out, n);
        AppendScientific(out, n, precision, fmt.letter);
        return true;
    }
    case 'P': {
        const int precision = p < 0 ? 2 : p;
        // Zero must keep scale 0; with scale 2 it would print as "00.00 %".
        if (!n.digits.empty()) n.scale += 2;
        Round(n, n.scale + precision);
        AppendSign(out, n);
        AppendFixed(out, n, precision, true);
        out += " %";
        return true;
    }
    default:
        return false;
    }
}

char ExponentChar(char letter) {
    return letter == 'g' ? 'e' : 'E';
}

} // namespace

namespace FormatDetail {

// Only X reads bits and width, the bit pattern and its size in bits; the other formats work from
// magnitude and negative.
void AppendInteger(std::string& out, std::uint64_t magnitude, bool negative, std::uint64_t bits, int width,
                   std::string_view fmt) {
    const std::optional<StandardFormat> standard = ParseStandard(fmt);
    if (!standard) {
        CustomPattern(fmt, FromInteger(magnitude, negative)).AppendTo(out);
        return;
    }
    const int p = standard->precision;
    switch (Upper(standard->letter)) {
    case 0:
    case 'R':
        if (negative) out += '-';
        out += std::to_string(magnitude);
        return;
    case 'G':
        if (p <= 0) {
            if (negative) out += '-';
            out += std::to_string(magnitude);
        } else {
            Number n = FromInteger(magnitude, negative);
            Round(n, p);
            AppendSign(out, n);
            AppendGeneral(out, n, p, ExponentChar(standard->letter));
        }
        return;
    case 'D': {
        if (negative) out += '-';
        const std::string digits = std::to_string(magnitude);
        // Padding counts digits without the sign, so -5 as D3 is "-005". The cast keeps the
        // comparison signed; against an unsigned size a missing precision of -1 would turn huge.
        if (static_cast<int>(digits.size()) < p) out.append(p - digits.size(), '0');
        out += digits;
        return;
    }
    case 'X': {
        // Cuts off bits above the type's width, so -1 in 8 bits prints as FF. Shifting a 64-bit
        // value by 64 is undefined, hence the separate case.
        const std::uint64_t mask = width >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << width) - 1;
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, bits & mask, 16);
        std::string digits(buffer, result.ptr);
        if (standard->letter == 'X') std::transform(digits.begin(), digits.end(), digits.begin(), Upper);
        if (static_cast<int>(digits.size()) < p) out.append(p - digits.size(), '0');
        out += digits;
        return;
    }
    default:
        if (!AppendCommonStandard(out, FromInteger(magnitude, negative), *standard)) Fail(kBadFormat);
    }
}

void AppendFloating(std::string& out, double value, bool single, std::string_view fmt) {
    const std::optional<StandardFormat> standard = ParseStandard(fmt);
    const char letter = standard ? Upper(standard->letter) : 0;
    // Tested before NaN and infinity, so D or X fails for those values as well.
    if (standard && letter != 0 && letter != 'R' && letter != 'G' && letter != 'F' && letter != 'N' &&
        letter != 'E' && letter != 'P')
        Fail(kBadFormat);
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    if (!standard) {
        Number n = ExactDigits(value);
        // Drops the binary tail before the pattern sees it: the double 0.1 is really
        // 0.1000000000000000055..., which a long row of '#' would show.
        Round(n, single ? 7 : 15);
        CustomPattern(fmt, std::move(n)).AppendTo(out);
        return;
    }
    if (letter == 0 || letter == 'R' || (letter == 'G' && standard->precision <= 0)) {
        const Number n = ShortestDigits(value, single);
        AppendSign(out, n);
        const int minimum = single ? 7 : 15;
        // A long digit string raises the limit, so a 17-digit whole double stays in fixed form,
        // while 1E+15, one digit with scale 16, exceeds 15 and takes an exponent.
        AppendGeneral(out, n, std::max(static_cast<int>(n.digits.size()), minimum),
                      ExponentChar(standard->letter));
        return;
    }
    if (letter == 'G') {
        // Exact digits let a high precision show the stored value: the double 0.1 as G20 gives
        // 0.10000000000000000555.
        Number n = ExactDigits(value);
        Round(n, standard->precision);
        AppendSign(out, n);
        AppendGeneral(out, n, standard->precision, ExponentChar(standard->letter));
        return;
    }
    AppendCommonStandard(out, ExactDigits(value), *standard);
}

void AppendEnum(std::string& out, std::optional<std::string_view> name, std::int64_t value,
                std::uint64_t bits, int width, std::string_view fmt) {
    if (fmt.size() > 1) Fail(kBadFormat);
    const char letter = fmt.empty() ? 'G' : fmt[0];
    switch (Upper(letter)) {
    case 'G':
    case 'F':
        if (name)
            out += *name;
        else
            out += std::to_string(value);
        return;
    case 'D':
        out += std::to_string(value);
        return;
    case 'X':
        // Pads to the type's full width at four bits a digit: 10 in a 32-bit enum is formatted
        // with "X8" as 0000000A, and 'x' gives lower case.
        AppendInteger(out, bits, false, bits, width, std::string(1, letter) + std::to_string(width / 4));
        return;
    default:
        Fail(kBadFormat);
    }
}

} // namespace FormatDetail

// The text is returned only once the whole pattern has been read; a FormatError leaves the caller
// no partial result.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    const std::size_t size = pattern.size();
    std::size_t pos = 0;
    auto skipSpaces = [&] {
        while (pos < size && pattern[pos] == ' ')
            ++pos;
    };
    auto readNumber = [&] {
        if (pos >= size || pattern[pos] < '0' || pattern[pos] > '9') Fail(kBadFormat);
        int number = 0;
        while (pos < size && pattern[pos] >= '0' && pattern[pos] <= '9') {
            number = number * 10 + (pattern[pos++] - '0');
            if (number >= kMaxItemNumber) Fail(kBadFormat);
        }
        return number;
    };
    while (pos < size) {
        const char c = pattern[pos];
        // A '}' met here closes no item, so only the doubled form is accepted.
        if (c == '}') {
            if (pos + 1 < size && pattern[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            Fail(kBadFormat);
        }
        if (c != '{') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 < size && pattern[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }
        ++pos;
        const int index = readNumber();
        skipSpaces();
        int width = 0;
        bool left = false;
        if (pos < size && pattern[pos] == ',') {
            ++pos;
            skipSpaces();
            if (pos < size && pattern[pos] == '-') {
                left = true;
                ++pos;
            }
            width = readNumber();
            skipSpaces();
        }
        std::string_view fmt;
        if (pos < size && pattern[pos] == ':') {
            const std::size_t start = ++pos;
            while (pos < size && pattern[pos] != '}') {
                // The format text ends at the first '}' and may hold no '{', even inside quotes.
                if (pattern[pos] == '{') Fail(kBadFormat);
                ++pos;
            }
            fmt = pattern.substr(start, pos - start);
        }
        if (pos >= size || pattern[pos] != '}') Fail(kBadFormat);
        ++pos;
        // Checked after the item's syntax, so a malformed item reports the format fault even if
        // its index is also out of range.
        if (static_cast<std::size_t>(index) >= args.size()) Fail(kBadIndex);
        // Built apart because its length decides the padding: three characters in width 6 get
        // three spaces. Longer text is kept whole.
        std::string text;
        args[static_cast<std::size_t>(index)].AppendTo(text, fmt);
        const std::size_t pad = text.size() < static_cast<std::size_t>(width) ? width - text.size() : 0;
        if (!left) out.append(pad, ' ');
        out += text;
        if (left) out.append(pad, ' ');
    }
    return out;
}

} // namespace Vantrel
