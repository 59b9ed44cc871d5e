/*
 * Finds the built package in the build tree and makes a copy of it that is ready to run.
 */
#include "support/PlayPackage.h"

#include <fstream>

namespace fs = std::filesystem;

namespace TestSupport {

fs::path BuiltPackage() {
    return fs::path(QUORVANE_BINARY_DIR) / "package";
}

void CopyPlayPackage(const fs::path& package, const fs::path& to) {
    // Throws when a file already exists in the target, so the target should be a fresh folder.
    fs::copy(package, to, fs::copy_options::recursive);
    if (!fs::exists(to / "Settings" / "SaveSettings.json")) {
        fs::create_directories(to / "Settings");
        fs::copy_file(fs::path(QUORVANE_SOURCE_DIR) / "content" / "settings" / "SaveSettings.json",
                      to / "Settings" / "SaveSettings.json");
    }
    fs::create_directories(to / "Resources" / "Config");
    // Replaces any configuration that came with the package; the temporary stream is closed at the
    // end of the statement.
    std::ofstream(to / "Resources" / "Config" / "SDKConfig.json")
        << R"({"adsConfig":{"isEnable":false},"dataAnalysisConfig":{"firebaseDataConfig":{"isEnable":false},)"
           R"("adjustAdapterConfig":{"isEnable":false}}})";
}

} // namespace TestSupport
