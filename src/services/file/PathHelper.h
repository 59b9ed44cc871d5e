#pragma once
// String operations on asset and bundle paths.
#include <optional>
#include <string>
#include <string_view>

namespace Vantrel {

class PathHelper {
public:
    // The text before the last "/" when that "/" is not the first character; otherwise the text itself.
    static std::optional<std::string> FileNameWithoutSuffix(std::optional<std::string_view> name);
    // FileNameWithoutSuffix, then what follows its last "/" (again unless that "/" is the first character).
    static std::optional<std::string> FullAssetPath2Name(std::optional<std::string_view> fullPath);
    // The absolute folder of the file, with a trailing "/".
    static std::string GetFolderPath(const std::string& filePath);
    // Backslashes become "/", then every occurrence of the bundle export folder is removed.
    static std::string AssetBundlePath2ABName(std::string absPath);
};

} // namespace Vantrel
