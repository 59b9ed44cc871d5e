// Composite formatting: "{index[,alignment][:format]}" items filled from arguments, "{{" and "}}" for braces.
// Values take their ordinary text form (booleans "True"/"False", enumerations by member name, floats
// shortest).
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Vantrel {

// Thrown for a malformed pattern, an index beyond the arguments or a format a value does not support.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Member names of an enumeration, used for its text form and for parsing by name. Specialise per enumeration:
//   template <> struct EnumNames<GEID> { static constexpr std::pair<GEID, std::string_view> entries[] =
//   {...}; };
template <class E> struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::entries;
};

// The member name of `value`, or nothing when the enumeration has no names or no member of that value.
template <class E>
requires std::is_enum_v<E> std::optional<std::string_view> EnumName(E value) {
    if constexpr (NamedEnum<E>) {
        for (const auto& [member, name] : EnumNames<E>::entries)
            if (member == value) return name;
    }
    return std::nullopt;
}

// The member called exactly `name`, or nothing.
template <NamedEnum E> std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [member, memberName] : EnumNames<E>::entries)
        if (memberName == name) return member;
    return std::nullopt;
}

namespace FormatDetail {

void AppendInteger(std::string& out, std::uint64_t magnitude, bool negative, std::uint64_t bits, int width,
                   std::string_view fmt);
void AppendFloating(std::string& out, double value, bool single, std::string_view fmt);
void AppendEnum(std::string& out, std::optional<std::string_view> name, std::int64_t value,
                std::uint64_t bits, int width, std::string_view fmt);

template <class T>
concept Character = std::same_as<T, char>;

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool> && !Character<T> && !std::same_as<T, wchar_t> &&
                  !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

template <class T>
concept FreeToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string_view>;
};

template <class T>
concept MemberToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string_view>;
};

template <Integer T> void AppendIntegerValue(std::string& out, T value, std::string_view fmt) {
    using U = std::make_unsigned_t<T>;
    const U bits = static_cast<U>(value);
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(static_cast<U>(U(0) - bits)) : static_cast<std::uint64_t>(bits);
    AppendInteger(out, magnitude, negative, bits, static_cast<int>(sizeof(T) * 8), fmt);
}

} // namespace FormatDetail

// Appends the text of `value` formatted by `fmt` (the part after ':' in a format item; may be empty).
template <class T> void AppendValue(std::string& out, const T& value, std::string_view fmt = {}) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::same_as<V, bool>) {
        out += value ? "True" : "False";
    } else if constexpr (FormatDetail::Character<V>) {
        out += value;
    } else if constexpr (FormatDetail::Integer<V>) {
        FormatDetail::AppendIntegerValue(out, value, fmt);
    } else if constexpr (std::floating_point<V>) {
        FormatDetail::AppendFloating(out, static_cast<double>(value), std::same_as<V, float>, fmt);
    } else if constexpr (std::is_enum_v<V>) {
        using U = std::underlying_type_t<V>;
        const auto raw = static_cast<U>(value);
        FormatDetail::AppendEnum(out, EnumName(value), static_cast<std::int64_t>(raw),
                                 static_cast<std::make_unsigned_t<U>>(raw), static_cast<int>(sizeof(U) * 8),
                                 fmt);
    } else if constexpr (std::same_as<V, std::nullptr_t>) {
    } else if constexpr (std::is_pointer_v<V> &&
                         std::same_as<std::remove_cv_t<std::remove_pointer_t<V>>, char>) {
        if (value != nullptr) out += value;
    } else if constexpr (std::convertible_to<const V&, std::string_view>) {
        out += std::string_view(value);
    } else if constexpr (FormatDetail::FreeToString<V>) {
        out += std::string_view(ToString(value));
    } else if constexpr (FormatDetail::MemberToString<V>) {
        out += std::string_view(value.ToString());
    } else {
        static_assert(sizeof(V) == 0, "type has no text form");
    }
}

// The ordinary text form of a value.
template <class T> std::string ToText(const T& value) {
    std::string out;
    AppendValue(out, value);
    return out;
}

// One argument of a composite format, referring to a value that outlives the formatting call.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) noexcept : value_(std::addressof(value)), write_(&Write<T>) {}

    void AppendTo(std::string& out, std::string_view fmt) const { write_(value_, fmt, out); }

private:
    template <class T> static void Write(const void* value, std::string_view fmt, std::string& out) {
        AppendValue(out, *static_cast<const T*>(value), fmt);
    }

    const void* value_;
    void (*write_)(const void*, std::string_view, std::string&);
};

// Fills the format items of `pattern` from `args`; throws FormatError when the pattern is malformed.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args> std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

} // namespace Vantrel
