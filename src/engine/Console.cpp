/*
 * Sends each message to the installed sink, or to stderr when the sink is empty. Writing and
 * replacing the sink share one mutex, so messages from different threads do not interleave.
 */
#include "engine/Console.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace Engine {
namespace {

// Recursive so that a sink can call ConsoleWrite on the same thread without deadlock. The
// function-local static is built on first use, even during static initialisation.
std::recursive_mutex& SinkMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

ConsoleSink& CurrentSink() {
    static ConsoleSink sink;
    return sink;
}

void WriteStderr(ConsoleLevel level, std::string_view message) {
    const char* prefix = level == ConsoleLevel::Exception ? "[X] "
                         : level == ConsoleLevel::Error   ? "[E] "
                         : level == ConsoleLevel::Warning ? "[W] "
                                                          : "[I] ";
    // The line is assembled first so that it leaves in a single fwrite.
    std::string line = prefix;
    line.append(message);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void ConsoleWrite(ConsoleLevel level, std::string_view message) {
    std::lock_guard lock(SinkMutex());
    if (CurrentSink())
        CurrentSink()(level, message);
    else
        WriteStderr(level, message);
}

ConsoleSink SetConsoleSink(ConsoleSink sink) {
    std::lock_guard lock(SinkMutex());
    ConsoleSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

} // namespace Engine
