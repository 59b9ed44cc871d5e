// Settings: every file of content/settings/ is copied to the package's Settings/ folder, where the services
// read their settings files (beside the archive, not inside it).
#include "PackSteps.h"

namespace Pack {

void PackSettings(const PackContext& context) {
    namespace fs = std::filesystem;
    const fs::path sourceDir = context.contentDir / "settings";
    const fs::path outDir = context.packageDir / "Settings";
    std::error_code ec;
    fs::remove_all(outDir, ec);
    if (!fs::is_directory(sourceDir)) return;
    fs::create_directories(outDir, ec);
    for (const auto& entry : fs::directory_iterator(sourceDir, ec)) {
        if (!entry.is_regular_file()) continue;
        fs::copy_file(entry.path(), outDir / entry.path().filename(), fs::copy_options::overwrite_existing,
                      ec);
        if (ec) throw PackError("cannot copy " + entry.path().string() + ": " + ec.message());
    }
    if (ec) throw PackError("cannot list " + sourceDir.string() + ": " + ec.message());
}

} // namespace Pack
