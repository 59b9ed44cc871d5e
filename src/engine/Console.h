#pragma once
// The engine console: the one place log text leaves the program. Thread-safe; stderr unless a sink is set.
#include <functional>
#include <string_view>

namespace Engine {

// Exception: an error raised as an exception, written with where it came from.
enum class ConsoleLevel { Info, Warning, Error, Exception };

using ConsoleSink = std::function<void(ConsoleLevel, std::string_view)>;

// Writes one message (without a trailing newline) to the current sink.
void ConsoleWrite(ConsoleLevel level, std::string_view message);

// Replaces the sink and returns the previous one; an empty sink restores the stderr default. A sink runs
// under the console's lock: it may write to the console again but must not replace the sink.
ConsoleSink SetConsoleSink(ConsoleSink sink);

} // namespace Engine
