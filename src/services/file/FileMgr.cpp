/*
 * Serves content as bytes, streams or paths from two sources: plain files under an ordered list of
 * search folders, and entries of one package archive. OnSingletonInit has to run first, because it
 * fills the folder list and opens the archive that the other methods share. ReadSync asks the
 * folders before the archive, so a file in a search folder hides the archive entry of the same
 * name. Paths listed by GetFileInInner for entries below "assets/" can be handed to
 * OpenReadStream, which turns them back into archive lookups.
 */
#include "services/file/FileMgr.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "engine/Paths.h"
#include "engine/assets/ZipArchive.h"
#include "services/file/FilePath.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Vantrel {

namespace {

constexpr std::string_view kArchiveSeparator = "/!/";
// Begins at the '!' inside the separator, so what follows the mark is the name relative to
// "assets/".
constexpr std::string_view kAssetsMark = "!/assets/";

// The error_code overload makes a failed query count as "no file" instead of throwing; folders
// give false too.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The stream owns a copy of the bytes, so it may outlive the vector it was made from.
std::unique_ptr<std::istream> MemoryStream(const std::vector<uint8_t>& bytes) {
    return std::make_unique<std::istringstream>(std::string(bytes.begin(), bytes.end()));
}

} // namespace

FileMgr::FileMgr() = default;
// Defined here because the header only forward-declares ZipArchive, and destroying the unique_ptr
// needs the full type.
FileMgr::~FileMgr() = default;

std::string FileMgr::PackageArchivePath() {
    const std::string data = Engine::Paths::dataPath();
    if (IsFile(data)) return data;
    return (std::filesystem::path(data) / kPackageFileName).string();
}

void FileMgr::OnSingletonInit() {
    m_SearchDirList.push_back(FilePath::persistentDataPath4Res());
    m_StreamingAssetsPath = FilePath::streamingAssetsPath();
    // An archive that is already open is kept.
    if (!m_ZipFile) {
        const std::string archive = PackageArchivePath();
        std::string error;
        m_ZipFile = Engine::ZipArchive::OpenFile(archive, &error);
        if (!m_ZipFile)
            throw std::runtime_error("Cannot open the installed package " + archive + ": " + error);
    }
}

FileBytes FileMgr::ReadSync(const std::string& relativePath) {
    if (FileBytes external = ReadSyncExtenal(relativePath)) return external;
    return ReadDataInAndriodApk(relativePath);
}

std::unique_ptr<std::istream> FileMgr::OpenReadStream(const std::string& path) {
    if (path.empty()) return nullptr;
    // Only paths that start with this archive's own path and the separator are treated as entries;
    // anything else is taken as a file on disk.
    if (m_ZipFile && path.starts_with(m_ZipFile->Path() + std::string(kArchiveSeparator)))
        return OpenStreamInZip(path);
    if (!IsFile(path)) return nullptr;
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*file) return nullptr;
    return file;
}

void FileMgr::GetFileInInner(const std::string& fileName, std::vector<std::string>& outResult) {
    if (m_ZipFile) GetFileInZip(*m_ZipFile, fileName, outResult);
}

// m_StreamingAssetsPath is a stored copy, so this refreshes it after the platform path has
// changed.
void FileMgr::InitStreamingAssetPath() {
    m_StreamingAssetsPath = FilePath::streamingAssetsPath();
}

std::string FileMgr::FindFilePathInExteral(const std::string& relativePath) {
    // Folders are tried in list order and the first hit wins. A folder that already ends in '/'
    // gives a double slash, which counts as one separator.
    for (const std::string& folder : m_SearchDirList) {
        std::string candidate = Format("{0}/{1}", folder, relativePath);
        if (IsFile(candidate)) return candidate;
    }
    return "";
}

FileBytes FileMgr::ReadSyncExtenal(const std::string& relativePath) {
    const std::string path = FindFilePathInExteral(relativePath);
    if (path.empty()) return std::nullopt;
    return ReadSyncByAbsoluteFilePath(path);
}

FileBytes FileMgr::ReadDataInAndriodApk(const std::string& relativePath) {
    if (!m_ZipFile) return std::nullopt;
    const auto index = m_ZipFile->Find("assets/" + relativePath, Engine::ZipCase::Insensitive);
    // A folder entry has no content to return, so it is treated as missing.
    if (!index || m_ZipFile->Entries()[*index].isDirectory) return std::nullopt;
    std::string error;
    FileBytes bytes = m_ZipFile->Read(*index, &error);
    // The entry exists but could not be read. The caller gets the same empty result as for a
    // missing entry; only the log tells them apart.
    if (!bytes)
        Log::E("Cannot read {0} from the installed package: {1}", m_ZipFile->Entries()[*index].name, error);
    return bytes;
}

std::vector<uint8_t> FileMgr::ReadFile(const std::string& file) {
    FileBytes bytes = ReadSyncByAbsoluteFilePath(file);
    if (!bytes) throw std::runtime_error("Cannot read the file " + file);
    // Moves the bytes out of the optional, which avoids copying the whole file.
    return std::move(*bytes);
}

std::unique_ptr<std::istream> FileMgr::OpenStreamInZip(const std::string& path) {
    const size_t mark = path.find(kAssetsMark);
    if (mark == std::string::npos) return nullptr;
    // For "/data/Quorvane.pkg/!/assets/cfg/a.txt" this passes on "cfg/a.txt", and the callee puts
    // "assets/" back in front. Entries outside "assets/" have no mark and give null above.
    FileBytes bytes = ReadDataInAndriodApk(path.substr(mark + kAssetsMark.size()));
    return bytes ? MemoryStream(*bytes) : nullptr;
}

// Compares only the end of the name: "b.txt" matches "assets/b.txt" and also "assets/ab.txt".
// Results are added to outResult without clearing it.
void FileMgr::GetFileInZip(const Engine::ZipArchive& archive, const std::string& fileName,
                           std::vector<std::string>& outResult) {
    for (const Engine::ZipEntry& entry : archive.Entries())
        if (!entry.isDirectory && entry.name.ends_with(fileName))
            outResult.push_back(archive.Path() + std::string(kArchiveSeparator) + entry.name);
}

// Skips the search folders, so it returns the packaged content even where an external copy exists.
FileBytes FileMgr::ReadSyncInternal(const std::string& relativePath) {
    return ReadDataInAndriodApk(relativePath);
}

FileBytes FileMgr::ReadSyncByAbsoluteFilePath(const std::string& path) {
    if (!IsFile(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::vector<uint8_t> bytes(ec ? 0 : static_cast<size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A short read gives nothing rather than partial content. An empty file passes as 0 equals 0
    // and yields an empty vector, which differs from nullopt.
    if (file.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;
    return bytes;
}

std::optional<std::string> FileMgr::FindFilePathInternal(const std::string& relativePath) {
    // Plain concatenation: the stored path already ends in '/', so relativePath should not start
    // with one.
    std::string path = m_StreamingAssetsPath + relativePath;
    if (IsFile(path)) return path;
    return std::nullopt;
}

// Looks at files on disk only. Content that exists just inside the archive has no path to return
// here, although ReadSync can still deliver it.
std::optional<std::string> FileMgr::FindFilePath(const std::string& relativePath) {
    std::string external = FindFilePathInExteral(relativePath);
    if (!external.empty()) return external;
    return FindFilePathInternal(relativePath);
}

bool FileMgr::FileExists(const std::string& relativePath) {
    if (!FindFilePathInExteral(relativePath).empty()) return true;
    return m_ZipFile && m_ZipFile->Find("assets/" + relativePath, Engine::ZipCase::Insensitive).has_value();
}

// Looks in the archive alone and minds case: with "assets/icon.png" stored, "Icon.png" is not
// found here but FileExists accepts it.
bool FileMgr::FindResInAppInternal(const std::string& relativePath) {
    return m_ZipFile && m_ZipFile->Find("assets/" + relativePath, Engine::ZipCase::Sensitive).has_value();
}

// Goes to the end of the list, so the folder supplies only names that the folders before it lack.
void FileMgr::AddSearchPath(const std::string& folder) {
    m_SearchDirList.push_back(folder);
}

} // namespace Vantrel
