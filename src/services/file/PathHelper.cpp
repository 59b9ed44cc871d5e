/*
 * Path text is cut and rewritten here by plain string searches; only GetFolderPath goes through
 * std::filesystem. FullAssetPath2Name builds on FileNameWithoutSuffix, and a missing name passes
 * through both as nullopt.
 */
#include "services/file/PathHelper.h"

#include "services/file/ProjectPathConfig.h"

#include <algorithm>
#include <filesystem>

namespace Vantrel {

std::optional<std::string> PathHelper::FileNameWithoutSuffix(std::optional<std::string_view> name) {
    if (!name) return std::nullopt;
    const size_t slash = name->rfind('/');
    if (slash != std::string_view::npos && slash >= 1) return std::string(name->substr(0, slash));
    return std::string(*name);
}

std::optional<std::string> PathHelper::FullAssetPath2Name(std::optional<std::string_view> fullPath) {
    std::optional<std::string> name = FileNameWithoutSuffix(fullPath);
    if (!name) return std::nullopt;
    // For "ui/shop/icon.png" the first cut leaves "ui/shop", and this one returns "shop".
    const size_t slash = name->rfind('/');
    if (slash != std::string::npos && slash >= 1) return name->substr(slash + 1);
    return name;
}

std::string PathHelper::GetFolderPath(const std::string& filePath) {
    return std::filesystem::absolute(filePath).parent_path().string() + "/";
}

std::string PathHelper::AssetBundlePath2ABName(std::string absPath) {
    std::replace(absPath.begin(), absPath.end(), '\\', '/');
    const std::string root = ProjectPathConfig::absExportRootFolder();
    // An empty root would match without ever moving `from`, so the loop below would not end.
    if (root.empty()) return absPath;
    std::string name;
    size_t from = 0;
    for (size_t at = absPath.find(root); at != std::string::npos; at = absPath.find(root, from)) {
        name.append(absPath, from, at - from);
        // The search goes on in the unchanged absPath, so a root that only forms where the kept
        // pieces join stays in the name.
        from = at + root.size();
    }
    name.append(absPath, from);
    return name;
}

} // namespace Vantrel
