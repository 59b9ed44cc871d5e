#pragma once
// The platform folders the program reads and writes, each with a trailing slash, and folder searches.
#include <string>
#include <vector>

namespace Vantrel {

class FilePath {
public:
    // Computed from the platform's paths on first use and kept while those paths stay the same; the
    // folders of the last three are created on that computation.
    static std::string persistentDataPath();
    static std::string streamingAssetsPath();
    static std::string persistentDataPath4Res();
    static std::string persistentDownloadCachePath();
    static std::string persistentDataPath4Photo();

    // persistentDataPath + subFolder, created when missing.
    static std::string GetPersistentPath(const std::string& subFolder);
    // The file under persistentDataPath4Res when it exists, else under streamingAssetsPath.
    static std::string GetResPathInPersistentOrStream(const std::string& relativePath);
    // The text before its last "/", cut `floor` times.
    static std::string GetParentDir(std::string dir, int floor);
    // Depth-first: full paths of the files (or folders) named exactly `fileName` below `dirName`.
    static void GetFileInFolder(const std::string& dirName, const std::string& fileName,
                                std::vector<std::string>* outResult);
    static void GetFolderInFolder(const std::string& dirName, const std::string& fileName,
                                  std::vector<std::string>* outResult);
};

} // namespace Vantrel
