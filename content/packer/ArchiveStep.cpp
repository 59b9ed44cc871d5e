// Archive: the installed-package file, a zip holding every packaged file under "assets/". Entries are
// added in name order with a fixed time, so the same content gives the same archive.
#include "PackSteps.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace Pack {

namespace {

namespace fs = std::filesystem;

constexpr time_t kEntryTime = 1577836800; // 2020-01-01 00:00 UTC

// Owns the zip handle. AddFile only registers a source; libzip reads the contents in Close, so the
// files must stay in place until then and a read error can surface there.
class ArchiveWriter {
public:
    explicit ArchiveWriter(const fs::path& file) : m_File(file) {
        int error = 0;
        m_Zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        // There is no handle to ask after a failed open, so the message is made from the error
        // code and not through Fail.
        if (m_Zip == nullptr) {
            zip_error_t details;
            zip_error_init_with_code(&details, error);
            const std::string message = zip_error_strerror(&details);
            zip_error_fini(&details);
            throw PackError("cannot create " + file.string() + ": " + message);
        }
    }
    ~ArchiveWriter() {
        // Reached with a handle when Close was not called or failed: the pending entries are
        // dropped and nothing is written.
        if (m_Zip != nullptr) zip_discard(m_Zip);
    }
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;

    void AddFile(const fs::path& source, const std::string& entryName) {
        zip_source_t* data = zip_source_file(m_Zip, source.c_str(), 0, 0);
        if (data == nullptr) Fail("cannot read " + source.string());
        const zip_int64_t index = zip_file_add(m_Zip, entryName.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes over the source only when adding succeeds, so it is freed here on
            // failure.
            zip_source_free(data);
            Fail("cannot add " + entryName);
        }
        zip_file_set_mtime(m_Zip, static_cast<zip_uint64_t>(index), kEntryTime, 0);
    }

    void Close() {
        if (zip_close(m_Zip) != 0) Fail("cannot write " + m_File.string());
        // A successful zip_close has freed the handle; null keeps the destructor from discarding
        // it again.
        m_Zip = nullptr;
    }

private:
    [[noreturn]] void Fail(const std::string& what) { throw PackError(what + ": " + zip_strerror(m_Zip)); }

    fs::path m_File;
    zip_t* m_Zip = nullptr;
};

} // namespace

void PackArchive(const PackContext& context) {
    const fs::path assets = context.AssetsDir();
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(assets, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    if (ec) throw PackError("cannot list " + assets.string() + ": " + ec.message());
    // Directory listings come in no fixed order.
    std::sort(files.begin(), files.end());

    // Written beside the target and renamed once complete, so a failed run leaves the earlier
    // archive as it was.
    const fs::path temporary = context.ArchivePath().string() + ".tmp";
    {
        // The block ends the writer before the file is renamed.
        ArchiveWriter archive(temporary);
        for (const fs::path& file : files)
            archive.AddFile(file, "assets/" + fs::relative(file, assets).generic_string());
        archive.Close();
    }
    fs::rename(temporary, context.ArchivePath(), ec);
    if (ec) throw PackError("cannot replace " + context.ArchivePath().string() + ": " + ec.message());
}

} // namespace Pack
