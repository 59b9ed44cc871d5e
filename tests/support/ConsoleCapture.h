#pragma once
// Captures engine console output for the lifetime of the object (restoring the previous sink after).
#include "engine/Console.h"

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport {

class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<std::pair<Engine::ConsoleLevel, std::string>> Lines() const;
    // Whether any captured line contains the text (at the level, when given; a logged exception counts as an
    // error too).
    bool Contains(std::string_view text) const;
    bool Contains(Engine::ConsoleLevel level, std::string_view text) const;
    // The index of the first captured line containing the text; -1 when none does.
    int IndexOf(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::vector<std::pair<Engine::ConsoleLevel, std::string>> m_Lines;
    Engine::ConsoleSink m_Previous;
};

} // namespace TestSupport
