#pragma once
// Prefs: int, float and string values by key, kept in one JSON file under the persistent folder and written
// through on every change (temporary file, then rename), so they survive a restart.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class Prefs {
public:
    // Loads the file when it exists; an unreadable file is logged and the store starts empty.
    explicit Prefs(std::filesystem::path file);

    // A key holds one value; reading it as another type gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the file now; false (logged) when it cannot be written.
    bool Save();

    const std::filesystem::path& file() const { return m_File; }

private:
    using Value = std::variant<int, float, std::string>;
    void Set(std::string_view key, Value value);

    std::filesystem::path m_File;
    std::map<std::string, Value, std::less<>> m_Values;
};

} // namespace Engine
