// Utility::TypeCast: enumeration values from text.
#pragma once

#include "core/Format.h"
#include "core/utility/Exceptions.h"

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantrel::Utility::TypeCast {

namespace Detail {

inline std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

} // namespace Detail

// The member of E named by `value` ignoring letter case; a decimal number (with an optional sign) is taken as
// the underlying value, and names joined by ',' combine as flags. Throws ArgumentException for an empty text
// or an unknown name. E lists its names in EnumNames<E>.
template <NamedEnum E> E ParseEnum(std::string_view value) {
    using U = std::underlying_type_t<E>;
    const std::string_view text = Detail::TrimBlanks(value);
    if (text.empty()) throw ArgumentException("Must specify valid information for parsing in the string.");

    const char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        const std::string_view digits = first == '+' ? text.substr(1) : text;
        U number{};
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (result.ec == std::errc() && result.ptr == digits.data() + digits.size())
            return static_cast<E>(number);
        throw ArgumentException("Requested value '" + std::string(value) + "' was not found.");
    }

    U combined{};
    std::string_view rest = text;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = Detail::TrimBlanks(rest.substr(0, comma));
        bool found = false;
        for (const auto& [member, memberName] : EnumNames<E>::entries) {
            if (!Detail::SameIgnoringCase(memberName, name)) continue;
            combined = static_cast<U>(combined | static_cast<U>(member));
            found = true;
            break;
        }
        if (!found) throw ArgumentException("Requested value '" + std::string(value) + "' was not found.");
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return static_cast<E>(combined);
}

} // namespace Vantrel::Utility::TypeCast
