// A zip archive opened from memory: every entry is looked up and read, and a small archive is extracted
// into a fresh folder, which nothing written may leave. Reading stops at a budget of declared bytes per
// input, so that an archive of many large compressed entries cannot spend seconds inflating them.
#include "engine/assets/ZipArchive.h"
#include "fuzz/FuzzTarget.h"
#include "support/TempDir.h"

#include <filesystem>
#include <stdexcept>

namespace Fuzz {
namespace {

constexpr std::size_t MostEntriesRead = 64;
constexpr std::uint64_t MostBytesExtracted = 16u << 20;
constexpr std::uint64_t MostBytesRead = 64u << 20;

class ZipArchiveTarget : public FuzzTarget {
public:
    void Run(std::span<const std::uint8_t> bytes) override {
        std::string error;
        const auto archive = Engine::ZipArchive::OpenMemory({bytes.begin(), bytes.end()}, &error);
        if (!archive) return;
        std::uint64_t total = 0;
        std::uint64_t read = 0;
        const auto& entries = archive->Entries();
        for (std::size_t i = 0; i < entries.size() && i < MostEntriesRead; ++i) {
            archive->Find(entries[i].name, Engine::ZipCase::Insensitive);
            const std::uint64_t size = entries[i].size;
            // An entry declaring more than an entry may hold is refused before any inflating.
            if (size > Engine::ZipArchive::kMaxEntryBytes || read + size <= MostBytesRead) {
                archive->Read(i, &error);
                if (size <= Engine::ZipArchive::kMaxEntryBytes) read += size;
            }
            total += size;
        }
        if (entries.size() > MostEntriesRead || total > MostBytesExtracted) return;
        Extract(*archive);
    }

    std::vector<std::string> Dictionary() const override {
        return {"PK\x03\x04", "PK\x01\x02", "PK\x05\x06", "PK\x06\x06", "PK\x06\x07",
                "PK\x07\x08", "\x14\x00",   "\x08\x00",   "\x00\x00",   "../",
                "/",          "a/",         "\\",         "C:",         "\xff\xff\xff\xff"};
    }

private:
    void Extract(const Engine::ZipArchive& archive) {
        const std::filesystem::path out = m_Folder.Path() / "out";
        std::filesystem::remove_all(out);
        archive.ExtractAll(out.string());
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder.Path()))
            if (entry.path() != out) {
                const std::filesystem::path escaped = entry.path();
                std::filesystem::remove_all(escaped);
                throw std::logic_error("an extracted entry left its folder: " + escaped.string());
            }
    }

    TestSupport::TempDir m_Folder;
};

} // namespace

std::unique_ptr<FuzzTarget> MakeZipArchiveTarget() {
    return std::make_unique<ZipArchiveTarget>();
}

} // namespace Fuzz
