#include "core/log/Log.h"

#include "core/system/TypeName.h"
#include "core/utility/Exceptions.h"
#include "engine/StackTrace.h"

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
    std::string text = ExceptionText(exception);
    std::string stack;
    if (const auto* traced = dynamic_cast<const TracedError*>(&exception)) {
        const SourceLocation& where = traced->where();
        text += Format("\n  thrown at {0}:{1} ({2})", where.file_name(), where.line(), where.function_name());
        stack = traced->stack().ToString();
    } else {
        stack = Engine::StackTrace::Capture(1).ToString();
        if (!stack.empty()) text += "\n  caught at:";
    }
    if (!stack.empty()) {
        stack.pop_back();
        text += "\n" + stack;
    }
    Write(Engine::ConsoleLevel::Exception, text);
}

void Log::E(std::exception_ptr exception) {
    if (mLogLevel < LogLevel::Exception || !exception) return;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        E(e);
    } catch (...) {
        Write(Engine::ConsoleLevel::Exception, "unknown exception");
    }
}

} // namespace Vantrel
