/*
 * Puts a sink in place of the console's current one and stores each line with its level, then
 * gives the old sink back on destruction. Lines may arrive from other threads, so each access to
 * the list takes the mutex.
 */
#include "support/ConsoleCapture.h"

namespace TestSupport {

ConsoleCapture::ConsoleCapture() {
    // The sink holds this object's address, so it must not stay installed after the object is
    // gone.
    m_Previous = Engine::SetConsoleSink([this](Engine::ConsoleLevel level, std::string_view text) {
        std::lock_guard lock(m_Mutex);
        m_Lines.emplace_back(level, std::string(text));
    });
}

ConsoleCapture::~ConsoleCapture() {
    Engine::SetConsoleSink(std::move(m_Previous));
}

std::vector<std::pair<Engine::ConsoleLevel, std::string>> ConsoleCapture::Lines() const {
    std::lock_guard lock(m_Mutex);
    // Returns a copy made under the lock; lines logged later do not appear in it.
    return m_Lines;
}

bool ConsoleCapture::Contains(std::string_view text) const {
    std::lock_guard lock(m_Mutex);
    for (const auto& [level, line] : m_Lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

bool ConsoleCapture::Contains(Engine::ConsoleLevel wanted, std::string_view text) const {
    std::lock_guard lock(m_Mutex);
    // The widening goes one way: asking for Error also finds exceptions, asking for Exception
    // finds no plain errors.
    for (const auto& [level, line] : m_Lines)
        if ((level == wanted ||
             (wanted == Engine::ConsoleLevel::Error && level == Engine::ConsoleLevel::Exception)) &&
            line.find(text) != std::string::npos)
            return true;
    return false;
}

int ConsoleCapture::IndexOf(std::string_view text) const {
    std::lock_guard lock(m_Mutex);
    for (std::size_t i = 0; i < m_Lines.size(); ++i)
        if (m_Lines[i].second.find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

void ConsoleCapture::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Lines.clear();
}

} // namespace TestSupport
