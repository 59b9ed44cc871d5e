#pragma once
// Builds an installed-package archive for tests: named entries written into a zip file, and the table files
// every load needs (each table empty, the constant table with its required keys).
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ConfigTest {

class TestPackage {
public:
    // Entry name (as stored, e.g. "assets/TableData/Stage.bytes") to content; a name ending in "/" is a
    // folder.
    std::map<std::string, std::vector<uint8_t>> entries;

    void Add(const std::string& name, const std::vector<uint8_t>& content) { entries[name] = content; }
    void Add(const std::string& name, const std::string& content) {
        entries[name] = std::vector<uint8_t>(content.begin(), content.end());
    }
    // "assets/TableData/<base>.bytes" for every table, loadable as they stand.
    void AddDefaultTables();
    // Writes the archive (entries in name order); throws when it cannot.
    void Write(const std::filesystem::path& file) const;
};

// The bytes of a constant table with the eight required keys.
std::vector<uint8_t> RequiredConstTable();

void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& content);

} // namespace ConfigTest
