#pragma once
// A unique temporary folder removed with everything in it when the object goes away.
#include <filesystem>
#include <string>

namespace TestSupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::string Str() const { return m_Path.string(); }

private:
    std::filesystem::path m_Path;
};

} // namespace TestSupport
