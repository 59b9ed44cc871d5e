#pragma once
// Font: a TrueType/OpenType font from a file or from bytes. The renderer opens it per point size on demand.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Font {
public:
    static std::shared_ptr<Font> FromFile(std::string path);
    static std::shared_ptr<Font> FromMemory(std::vector<std::uint8_t> bytes, std::string name);

    const std::string& name() const { return m_Name; }
    const std::string& path() const { return m_Path; }
    const std::vector<std::uint8_t>& bytes() const { return m_Bytes; }
    bool inMemory() const { return !m_Bytes.empty(); }
    // Unique per font object; part of text cache keys.
    std::uint64_t id() const { return m_Id; }

    // The engine's default font file (covers Latin and CJK).
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

private:
    Font(std::string name, std::string path, std::vector<std::uint8_t> bytes);

    std::string m_Name;
    std::string m_Path;
    std::vector<std::uint8_t> m_Bytes;
    std::uint64_t m_Id;
};

using FontPtr = std::shared_ptr<Font>;

} // namespace Engine
