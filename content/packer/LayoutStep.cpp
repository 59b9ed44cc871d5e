// Layouts: every content/layouts/Resources/<path>.prefab is copied to the built-in resources folder of the
// package (<package>/Resources/<path>.prefab), after checking that it is a JSON object. The other layouts
// under content/layouts are bundled assets and are left to the bundle step.
#include "PackSteps.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace Pack {

namespace {

namespace fs = std::filesystem;

void CheckLayout(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PackError("cannot read " + file.string());
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    nlohmann::json layout;
    try {
        layout = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw PackError(file.string() + ": " + e.what());
    }
    if (!layout.is_object()) throw PackError(file.string() + ": a layout is a JSON object");
}

} // namespace

void PackLayouts(const PackContext& context) {
    const fs::path source = context.contentDir / "layouts" / "Resources";
    const fs::path target = context.packageDir / "Resources";
    std::error_code ec;
    if (!fs::is_directory(source, ec)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(source, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".prefab") files.push_back(entry.path());
    if (ec) throw PackError("cannot list " + source.string() + ": " + ec.message());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        CheckLayout(file);
        const fs::path destination = target / fs::relative(file, source);
        fs::create_directories(destination.parent_path(), ec);
        if (ec) throw PackError("cannot create " + destination.parent_path().string() + ": " + ec.message());
        fs::copy_file(file, destination, fs::copy_options::overwrite_existing, ec);
        if (ec) throw PackError("cannot write " + destination.string() + ": " + ec.message());
    }
}

} // namespace Pack
