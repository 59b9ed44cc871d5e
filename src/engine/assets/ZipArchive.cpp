/*
 * Wraps a libzip handle and a list of its entries made once at opening. OpenFile and OpenMemory
 * both finish with Index, which fills m_Entries so that a position there is also libzip's entry
 * index; Find, Read and ExtractAll rely on that match. Lookups use only the list and take no lock,
 * while reading entry data holds m_Mutex because all reads go through the one handle. If opening
 * fails halfway, the destructor releases what was acquired.
 */
#include "engine/assets/ZipArchive.h"

#include "engine/assets/AssetName.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <zip.h>

namespace Engine {

namespace {

std::string ZipErrorText(int code) {
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    // The text belongs to err, so it is copied into a string before zip_error_fini releases it.
    std::string text = zip_error_strerror(&err);
    zip_error_fini(&err);
    return text;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

} // namespace

std::unique_ptr<ZipArchive> ZipArchive::OpenFile(const std::string& path, std::string* error) {
    std::error_code ec;
    // Checked first so that a missing path or a folder gets its own message instead of a libzip
    // one. The error_code form keeps file system errors from throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        SetError(error, "no such file: " + path);
        return nullptr;
    }
    int code = 0;
    zip* handle = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!handle) {
        SetError(error, path + ": " + ZipErrorText(code));
        return nullptr;
    }
    std::unique_ptr<ZipArchive> archive(new ZipArchive());
    archive->m_Path = path;
    // From here the archive owns the handle, so returning null after a failed Index also closes
    // it.
    archive->m_Zip = handle;
    if (!archive->Index(error)) return nullptr;
    return archive;
}

std::unique_ptr<ZipArchive> ZipArchive::OpenMemory(std::vector<uint8_t> bytes, std::string* error) {
    std::unique_ptr<ZipArchive> archive(new ZipArchive());
    // The bytes move into the member before the source is made, because the 0 passed below tells
    // libzip to borrow the buffer without freeing it. m_Memory must therefore stay unchanged for
    // as long as the handle is open.
    archive->m_Memory = std::move(bytes);
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* source =
        zip_source_buffer_create(archive->m_Memory.data(), archive->m_Memory.size(), 0, &err);
    if (!source) {
        SetError(error, zip_error_strerror(&err));
        zip_error_fini(&err);
        return nullptr;
    }
    archive->m_Zip = zip_open_from_source(source, ZIP_RDONLY, &err);
    if (!archive->m_Zip) {
        SetError(error, zip_error_strerror(&err));
        // libzip takes over the source only when opening succeeds, so on failure it still has to
        // be freed here.
        zip_source_free(source);
        zip_error_fini(&err);
        return nullptr;
    }
    zip_error_fini(&err);
    if (!archive->Index(error)) return nullptr;
    return archive;
}

ZipArchive::~ZipArchive() {
    // Closes without writing anything back. This runs before the members are destroyed, so a
    // borrowed m_Memory is still valid at this point.
    if (m_Zip) zip_discard(m_Zip);
}

bool ZipArchive::Index(std::string* error) {
    zip_int64_t count = zip_get_num_entries(m_Zip, 0);
    if (count < 0) {
        SetError(error, "cannot list the archive's entries");
        return false;
    }
    m_Entries.reserve(static_cast<size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // One entry without a readable name fails the whole opening; skipping it would shift later
        // positions away from libzip's indexes.
        if (zip_stat_index(m_Zip, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            SetError(error, "unreadable entry " + std::to_string(i));
            return false;
        }
        ZipEntry entry;
        entry.name = st.name;
        entry.isDirectory = !entry.name.empty() && entry.name.back() == '/';
        // With no recorded size the entry counts as 0 bytes, and Read then rejects it if any data
        // comes out.
        entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        m_Entries.push_back(std::move(entry));
    }
    return true;
}

// A linear scan in which the earliest match wins. With "a.txt" at 0 and "A.txt" at 1, asking for
// "A.txt" gives 1 when case matters and 0 when it does not.
std::optional<size_t> ZipArchive::Find(std::string_view name, ZipCase mode) const {
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        const std::string& stored = m_Entries[i].name;
        if (mode == ZipCase::Sensitive ? stored == name : EqualsIgnoreCase(stored, name)) return i;
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> ZipArchive::Read(size_t index, std::string* error) const {
    if (index >= m_Entries.size()) {
        SetError(error, "no entry " + std::to_string(index));
        return std::nullopt;
    }
    const ZipEntry& entry = m_Entries[index];
    if (entry.size > kMaxEntryBytes) {
        SetError(error, entry.name + ": declares " + std::to_string(entry.size) + " bytes, more than the " +
                            std::to_string(kMaxEntryBytes) + " an entry may hold");
        return std::nullopt;
    }
    // Held until the entry is closed and its error text copied, since these calls all touch the
    // shared handle.
    std::lock_guard lock(m_Mutex);
    zip_file_t* file = zip_fopen_index(m_Zip, index, 0);
    if (!file) {
        SetError(error, entry.name + ": " + zip_strerror(m_Zip));
        return std::nullopt;
    }
    // Read in chunks: the declared size is only believed as far as the data bears it out.
    constexpr size_t kChunk = 64 * 1024;
    std::vector<uint8_t> data;
    // Capped at one chunk, so a large declared size alone cannot cause a large allocation.
    data.reserve(static_cast<size_t>(std::min<uint64_t>(entry.size, kChunk)));
    std::string failure;
    // If reads fill their buffer, an entry declaring 100000 bytes yields 65536, then 34464, then
    // 0, and the sizes agree. Reaching the declared size does not end the loop, because only the
    // read returning 0 shows that nothing follows.
    for (;;) {
        const size_t at = data.size();
        data.resize(at + kChunk);
        const zip_int64_t got = zip_fread(file, data.data() + at, kChunk);
        // Trims the chunk to what actually arrived; a negative result counts as 0 here and is
        // handled next.
        data.resize(at + static_cast<size_t>(std::max<zip_int64_t>(got, 0)));
        if (got < 0) {
            failure = zip_file_strerror(file);
            break;
        }
        if (data.size() > entry.size) {
            failure = "holds more than the " + std::to_string(entry.size) + " bytes it declares";
            break;
        }
        if (got == 0) {
            if (data.size() != entry.size)
                failure = "holds " + std::to_string(data.size()) + " of the " + std::to_string(entry.size) +
                          " bytes it declares";
            break;
        }
    }
    // The failure text was copied inside the loop because it belongs to `file`, which is gone
    // after this call.
    zip_fclose(file);
    if (!failure.empty()) {
        SetError(error, entry.name + ": " + failure);
        return std::nullopt;
    }
    return data;
}

// A missing name and a failed read both come back as nullopt, with no reason given.
std::optional<std::vector<uint8_t>> ZipArchive::Read(std::string_view name, ZipCase mode) const {
    auto index = Find(name, mode);
    if (!index) return std::nullopt;
    return Read(*index);
}

bool ZipArchive::ExtractAll(const std::string& outDir, const ZipExtractProgress& progress,
                            std::string* error) const {
    // Every name is checked before the first folder is made, so a bad name at the end of the list
    // still leaves the disk untouched. Failures further down leave the files already extracted in
    // place.
    for (const ZipEntry& entry : m_Entries) {
        if (!IsSafeRelativeName(entry.name)) {
            SetError(error, "entry name leaves the target folder: " + entry.name);
            return false;
        }
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        SetError(error, outDir + ": " + ec.message());
        return false;
    }
    // Stays locked while the progress callbacks run, so they must not call Read or ExtractAll on
    // this archive: the mutex is not recursive.
    std::lock_guard lock(m_Mutex);
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        const ZipEntry& entry = m_Entries[i];
        fs::path target = fs::path(outDir) / entry.name;
        if (entry.isDirectory) {
            fs::create_directories(target, ec);
            if (ec) {
                SetError(error, target.string() + ": " + ec.message());
                return false;
            }
            continue;
        }
        // Archives may list "a/b.txt" without an entry for "a/", so the parent is made for each
        // file. An error here shows up when the file fails to open below.
        fs::create_directories(target.parent_path(), ec);
        zip_file_t* file = zip_fopen_index(m_Zip, i, 0);
        if (!file) {
            SetError(error, entry.name + ": " + zip_strerror(m_Zip));
            return false;
        }
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        if (!out) {
            zip_fclose(file);
            SetError(error, "cannot write " + target.string());
            return false;
        }
        char buffer[64 * 1024];
        uint64_t processed = 0;
        bool ok = true;
        // With full reads, 150000 bytes report progress at 65536, 131072 and 150000. An empty file
        // skips the loop, so it triggers onFileDone but not onBytes. Data that ends early counts
        // as a failure.
        while (processed < entry.size) {
            zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
            if (got <= 0) {
                ok = false;
                break;
            }
            out.write(buffer, got);
            processed += static_cast<uint64_t>(got);
            if (progress.onBytes) progress.onBytes(processed, entry.size);
        }
        if (!ok) SetError(error, entry.name + ": " + zip_file_strerror(file));
        zip_fclose(file);
        if (ok && !out) {
            ok = false;
            SetError(error, "cannot write " + target.string());
        }
        if (!ok) return false;
        if (progress.onFileDone) progress.onFileDone(entry.name);
    }
    return true;
}

} // namespace Engine
