#pragma once
// Read-only access to a zip archive (a file or bytes in memory): entries in directory order, lookup by
// name with or without regard to case, whole-entry reads and extraction into a folder.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace Engine {

struct ZipEntry {
    std::string name; // as stored ("assets/TableData/a.bytes"; folders end with "/")
    bool isDirectory = false;
    uint64_t size = 0; // uncompressed
};

enum class ZipCase { Sensitive, Insensitive };

struct ZipExtractProgress {
    std::function<void(const std::string& entryName)> onFileDone;
    // bytes of the current file processed so far, and its total
    std::function<void(uint64_t processed, uint64_t total)> onBytes;
};

class ZipArchive {
public:
    // The most one entry may hold uncompressed; a larger one is refused without reading it.
    static constexpr uint64_t kMaxEntryBytes = 256ull << 20;

    // Null with `error` set when the file is missing or is not a zip archive.
    static std::unique_ptr<ZipArchive> OpenFile(const std::string& path, std::string* error = nullptr);
    static std::unique_ptr<ZipArchive> OpenMemory(std::vector<uint8_t> bytes, std::string* error = nullptr);

    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // The archive's file path; empty for an archive opened from memory.
    const std::string& Path() const { return m_Path; }
    const std::vector<ZipEntry>& Entries() const { return m_Entries; }

    // Index of the first entry of that name in directory order.
    std::optional<size_t> Find(std::string_view name, ZipCase mode = ZipCase::Sensitive) const;

    // The whole uncompressed content; nullopt when the index is out of range, the entry declares more than
    // kMaxEntryBytes, or its data is corrupt or not of its declared size. Memory grows with the data read,
    // not with the size the entry declares.
    std::optional<std::vector<uint8_t>> Read(size_t index, std::string* error = nullptr) const;
    std::optional<std::vector<uint8_t>> Read(std::string_view name, ZipCase mode = ZipCase::Sensitive) const;

    // Writes every entry under `outDir`, overwriting files and creating empty folders. Entries whose
    // names would leave the folder are refused: nothing is written and false is returned.
    bool ExtractAll(const std::string& outDir, const ZipExtractProgress& progress = {},
                    std::string* error = nullptr) const;

private:
    ZipArchive() = default;
    bool Index(std::string* error);

    std::string m_Path;
    std::vector<uint8_t> m_Memory;
    zip* m_Zip = nullptr;
    std::vector<ZipEntry> m_Entries;
    mutable std::mutex m_Mutex; // libzip handles are not safe to share between threads
};

} // namespace Engine
