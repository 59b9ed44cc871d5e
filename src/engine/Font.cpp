/*
 * Builds fonts that hold either a path or the font bytes, each with its own id; no file is opened
 * here.
 */
#include "engine/Font.h"

#include <atomic>

namespace Engine {
namespace {

std::uint64_t NextFontId() {
    // Atomic, so fonts created on different threads get different ids.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace

Font::Font(std::string name, std::string path, std::vector<std::uint8_t> bytes)
    : m_Name(std::move(name)), m_Path(std::move(path)), m_Bytes(std::move(bytes)), m_Id(NextFontId()) {
}

std::shared_ptr<Font> Font::FromFile(std::string path) {
    // Copied before path is moved from, since the path doubles as the name.
    std::string name = path;
    return std::shared_ptr<Font>(new Font(std::move(name), std::move(path), {}));
}

std::shared_ptr<Font> Font::FromMemory(std::vector<std::uint8_t> bytes, std::string name) {
    return std::shared_ptr<Font>(new Font(std::move(name), "", std::move(bytes)));
}

} // namespace Engine
