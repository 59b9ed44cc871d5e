#pragma once
// Reads content files by relative name: first from the external folders (the persistent "Res/" folder, where
// newer copies can be placed), then from the "assets/" folder of the installed-package archive. An entry of
// the archive is named by one full path: the archive's path, "/!/", then the entry's name.
#include "core/singleton/Singleton.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class ZipArchive;
}

namespace Vantrel {

using FileBytes = std::optional<std::vector<uint8_t>>;

class FileMgr : public Singleton<FileMgr> {
    friend class Singleton<FileMgr>;

public:
    // The installed-package archive: the application data path itself when it is a file, else the file
    // "Quorvane.pkg" inside that folder.
    static std::string PackageArchivePath();
    static constexpr const char* kPackageFileName = "Quorvane.pkg";

    // Adds persistentDataPath4Res as the only search folder and opens the package archive; a missing or
    // unreadable archive throws, and no instance is kept.
    void OnSingletonInit() override;

    // The whole file from the first external folder that holds it, else from the archive entry "assets/" +
    // relativePath (ignoring case); nothing when neither has it.
    FileBytes ReadSync(const std::string& relativePath);
    // Archive notation opens the entry below "!/assets/"; any other path opens the file. Null when missing.
    std::unique_ptr<std::istream> OpenReadStream(const std::string& path);
    // Appends, in archive order, the archive-notation path of every file entry whose name ends with fileName.
    void GetFileInInner(const std::string& fileName, std::vector<std::string>& outResult);
    void InitStreamingAssetPath();
    // The first external candidate that exists, else "".
    std::string FindFilePathInExteral(const std::string& relativePath);
    FileBytes ReadSyncExtenal(const std::string& relativePath);
    // The archive entry "assets/" + relativePath, ignoring case.
    FileBytes ReadDataInAndriodApk(const std::string& relativePath);
    // The whole file; throws std::runtime_error when it cannot be read.
    static std::vector<uint8_t> ReadFile(const std::string& file);
    std::unique_ptr<std::istream> OpenStreamInZip(const std::string& path);
    static void GetFileInZip(const Engine::ZipArchive& archive, const std::string& fileName,
                             std::vector<std::string>& outResult);
    FileBytes ReadSyncInternal(const std::string& relativePath);
    static FileBytes ReadSyncByAbsoluteFilePath(const std::string& path);
    // m_StreamingAssetsPath + relativePath when that file exists.
    std::optional<std::string> FindFilePathInternal(const std::string& relativePath);
    std::optional<std::string> FindFilePath(const std::string& relativePath);
    // An external candidate, else the archive entry ignoring case.
    bool FileExists(const std::string& relativePath);
    // The archive entry with exactly that case.
    bool FindResInAppInternal(const std::string& relativePath);
    void AddSearchPath(const std::string& folder);

    ~FileMgr() override;

private:
    FileMgr();

    std::vector<std::string> m_SearchDirList;
    std::string m_StreamingAssetsPath;
    std::unique_ptr<Engine::ZipArchive> m_ZipFile;
};

} // namespace Vantrel
