#pragma once
// What every packing step shares: where the authored content is and where the package is built.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Pack {

struct PackContext {
    std::filesystem::path contentDir; // content/ of the source tree
    std::filesystem::path packageDir; // the built package
    // The packaged content: streaming assets on disk, and the "assets/" folder of the package archive.
    std::filesystem::path AssetsDir() const { return packageDir / "StreamingAssets"; }
    std::filesystem::path ArchivePath() const { return packageDir / "Quorvane.pkg"; }
};

// A fault in the authored content or in writing the package; the message names the file and place.
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One step of the content build; steps run in the order PackSteps() lists them.
struct PackStep {
    const char* name;
    void (*run)(const PackContext& context);
};

} // namespace Pack
