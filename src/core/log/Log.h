// The framework's levelled log: every message goes to the engine console and nowhere else.
// Messages with arguments are composite formats ("Init[{0}]"); a malformed pattern is written as it stands.
#pragma once

#include "core/Format.h"
#include "engine/Console.h"

#include <array>
#include <concepts>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantrel {

enum class LogLevel { None = 0, Exception = 1, Error = 2, Warning = 3, Normal = 4, Max = 5 };

template <> struct EnumNames<LogLevel> {
    static constexpr std::pair<LogLevel, std::string_view> entries[] = {
        {LogLevel::None, "None"},       {LogLevel::Exception, "Exception"}, {LogLevel::Error, "Error"},
        {LogLevel::Warning, "Warning"}, {LogLevel::Normal, "Normal"},       {LogLevel::Max, "Max"}};
};

template <class T>
concept LogMessage = !std::derived_from<std::remove_cvref_t<T>, std::exception> &&
                     !std::same_as<std::remove_cvref_t<T>, std::exception_ptr>;

class Log {
public:
    // The fixed threshold: a message whose level is above it is dropped. Nothing changes it.
    static constexpr LogLevel mLogLevel = LogLevel::Normal;

    // Information. Without arguments `msg` is written unchanged; with arguments it is a composite format.
    template <LogMessage M, class... Args> static void I(const M& msg, const Args&... args) {
        if (mLogLevel < LogLevel::Normal) return;
        Write(Engine::ConsoleLevel::Info, Compose(msg, args...));
    }

    // Warning. `msg` is always formatted, also without arguments ("{{" becomes "{").
    template <class... Args> static void W(std::string_view msg, const Args&... args) {
        if (mLogLevel < LogLevel::Warning) return;
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        Write(Engine::ConsoleLevel::Warning, FormatOrKeep(msg, list));
    }

    // Error, composed as I.
    template <LogMessage M, class... Args> static void E(const M& msg, const Args&... args) {
        if (mLogLevel < LogLevel::Error) return;
        Write(Engine::ConsoleLevel::Error, Compose(msg, args...));
    }

    // An exception, at the exception level: its type and message, then where it came from: for the
    // framework's own errors the line that raised it and the stack there, for others the stack where it was
    // caught and logged.
    static void E(const std::exception& exception);
    static void E(std::exception_ptr exception);

    // The first line E(exception) writes: the type and the message.
    static std::string ExceptionText(const std::exception& exception);

private:
    template <class M, class... Args> static std::string Compose(const M& msg, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return ToText(msg);
        } else {
            const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
            return FormatOrKeep(ToText(msg), list);
        }
    }

    static std::string FormatOrKeep(std::string_view pattern, std::span<const FormatArg> args);
    static void Write(Engine::ConsoleLevel level, std::string_view text);
};

} // namespace Vantrel
