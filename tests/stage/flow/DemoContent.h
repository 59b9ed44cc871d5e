#pragma once
// The demo's authored content as the content tests read it: the folder, whole files and the stage file names.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace DemoContent {

inline std::filesystem::path Folder() {
    return std::filesystem::path(QUORVANE_SOURCE_DIR) / "content";
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stage file names of the demo ("StageData1_1_Enter", ...), sorted.
inline std::vector<std::string> StageFiles() {
    std::vector<std::string> out;
    for (const auto& file : std::filesystem::directory_iterator(Folder() / "stages"))
        if (file.path().extension() == ".json") out.push_back(file.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace DemoContent
