#include "core/log/Log.h"

#include "core/system/TypeName.h"

#include <typeinfo>

namespace Vantrel {

std::string Log::FormatOrKeep(std::string_view pattern, std::span<const FormatArg> args) {
    try {
        return FormatList(pattern, args);
    } catch (const FormatError&) {
        return std::string(pattern);
    }
}

void Log::Write(Engine::ConsoleLevel level, std::string_view text) {
    Engine::ConsoleWrite(level, text);
}

std::string Log::ExceptionText(const std::exception& exception) {
    return FullTypeName(typeid(exception)) + ": " + exception.what();
}

void Log::E(const std::exception& exception) {
    if (mLogLevel < LogLevel::Exception) return;
    Write(Engine::ConsoleLevel::Error, ExceptionText(exception));
}

void Log::E(std::exception_ptr exception) {
    if (mLogLevel < LogLevel::Exception || !exception) return;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        E(e);
    } catch (...) {
        Write(Engine::ConsoleLevel::Error, "unknown exception");
    }
}

} // namespace Vantrel
