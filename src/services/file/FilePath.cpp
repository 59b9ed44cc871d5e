/*
 * Derives the application's folders from the platform paths and offers path helpers and recursive
 * searches on top of them. Each derived folder is a cached object that asks the platform for its
 * base on every call but rebuilds the text, and creates the folder where asked to, only when that
 * base has changed. The searches append to the caller's list and do nothing when given no list.
 */
#include "services/file/FilePath.h"

#include "core/Format.h"
#include "engine/Paths.h"

#include <filesystem>
#include <mutex>

namespace Vantrel {

namespace {

// One derived folder text, recomputed only when the platform path it comes from changes.
class CachedPath {
public:
    // Keeps the suffix pointer without copying the text, so it must outlive the object; the string
    // literals used below do.
    CachedPath(std::string (*source)(), const char* suffix, bool create)
        : m_Source(source), m_Suffix(suffix), m_Create(create) {}

    std::string Get() {
        std::lock_guard lock(m_Mutex);
        std::string base = m_Source();
        // m_Computed is needed for the first call: m_Base starts empty, so an empty platform path
        // would otherwise look unchanged and leave m_Value unset.
        if (!m_Computed || base != m_Base) {
            m_Value = base + "/" + m_Suffix;
            m_Base = std::move(base);
            m_Computed = true;
            if (m_Create) {
                std::error_code ec;
                // Runs only on a rebuild. A failure is ignored and the path is returned all the
                // same.
                std::filesystem::create_directories(m_Value, ec);
            }
        }
        // Returned by value, and the copy is made while the lock is still held, so another
        // thread's rebuild cannot disturb it.
        return m_Value;
    }

private:
    std::string (*m_Source)();
    const char* m_Suffix;
    bool m_Create;
    std::mutex m_Mutex;
    bool m_Computed = false;
    std::string m_Base;
    std::string m_Value;
};

// An empty suffix just adds the closing '/': "/data/app" becomes "/data/app/". The source
// functions are stored, not called, until the first Get.
CachedPath s_Persistent{&Engine::Paths::persistentDataPath, "", false};
CachedPath s_StreamingAssets{&Engine::Paths::streamingAssetsPath, "", false};
CachedPath s_Res{&Engine::Paths::persistentDataPath, "Res/", true};
CachedPath s_DownloadCache{&Engine::Paths::persistentDataPath, "Download/", true};
CachedPath s_Photo{&Engine::Paths::persistentDataPath, "Photos\\", true};

void SearchBelow(const std::string& dirName, const std::string& name, std::vector<std::string>& out,
                 bool files) {
    std::error_code ec;
    std::vector<std::filesystem::path> folders;
    // With the error code, a folder that is missing or cannot be opened gives an empty loop.
    for (const auto& entry : std::filesystem::directory_iterator(dirName, ec)) {
        const bool isFolder = entry.is_directory(ec);
        if (isFolder) folders.push_back(entry.path());
        // With files true this accepts entries that are not folders, with files false only
        // folders. The name must match in full, extension included.
        if (isFolder != files && entry.path().filename() == name) out.push_back(entry.path().string());
    }
    // Descends after the loop, so matches in this folder come before those from deeper ones.
    for (const auto& folder : folders)
        SearchBelow(folder.string(), name, out, files);
}

} // namespace

std::string FilePath::persistentDataPath() {
    return s_Persistent.Get();
}
std::string FilePath::streamingAssetsPath() {
    return s_StreamingAssets.Get();
}
std::string FilePath::persistentDataPath4Res() {
    return s_Res.Get();
}
std::string FilePath::persistentDownloadCachePath() {
    return s_DownloadCache.Get();
}
std::string FilePath::persistentDataPath4Photo() {
    return s_Photo.Get();
}

std::string FilePath::GetPersistentPath(const std::string& subFolder) {
    // The base ends in '/', so subFolder is appended as it is. The path is returned even if the
    // folder could not be created.
    std::string path = persistentDataPath() + subFolder;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return path;
}

std::string FilePath::GetResPathInPersistentOrStream(const std::string& relativePath) {
    std::string persistent = Format("{0}{1}", persistentDataPath4Res(), relativePath);
    std::error_code ec;
    if (std::filesystem::is_regular_file(persistent, ec)) return persistent;
    // The fallback is not checked, so the returned file may not exist.
    return streamingAssetsPath() + relativePath;
}

// Cuts one part per step: "/a/b/c" with floor 2 gives "/a". A trailing slash uses up a step, so
// "/a/b/" with floor 1 gives "/a/b". It stops early when no slash is left, and a floor of 0 or
// less returns dir unchanged.
std::string FilePath::GetParentDir(std::string dir, int floor) {
    for (int i = 0; i < floor; ++i) {
        const size_t slash = dir.rfind('/');
        if (slash == std::string::npos) break;
        dir.resize(slash);
    }
    return dir;
}

// Despite the singular name, it collects every match at any depth below dirName.
void FilePath::GetFileInFolder(const std::string& dirName, const std::string& fileName,
                               std::vector<std::string>* outResult) {
    if (outResult != nullptr) SearchBelow(dirName, fileName, *outResult, true);
}

// A matching folder is reported and also searched, so a folder of the same name nested inside it
// is listed as well.
void FilePath::GetFolderInFolder(const std::string& dirName, const std::string& fileName,
                                 std::vector<std::string>* outResult) {
    if (outResult != nullptr) SearchBelow(dirName, fileName, *outResult, false);
}

} // namespace Vantrel
