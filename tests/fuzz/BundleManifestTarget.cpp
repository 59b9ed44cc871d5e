// A bundle manifest read from a small content folder (a layout, a picture and a folder of sounds beside
// it) and checked as a whole; a manifest that breaks the rules raises the packer's error.
#include "BundleManifest.h"
#include "fuzz/FuzzTarget.h"
#include "support/TempDir.h"

#include <fstream>

namespace Fuzz {
namespace {

void WriteFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class BundleManifestTarget : public FuzzTarget {
public:
    BundleManifestTarget() {
        for (const char* file : {"layouts/Panel.prefab", "bundles/Atlas.png", "sounds/a.wav", "sounds/b.wav"})
            WriteFile(m_Content.Path() / file, {});
    }

    void Run(std::span<const std::uint8_t> bytes) override {
        WriteFile(m_Content.Path() / "bundles" / "bundles.json", bytes);
        try {
            Pack::ReadBundleManifests(m_Content.Path());
        } catch (const Pack::PackError&) {
        }
    }

    std::vector<std::string> Dictionary() const override {
        return JsonDictionary({"\"bundles\"", "\"resources\"", "\"name\"", "\"depends\"", "\"assets\"",
                               "\"file\"", "\"files\"", "\"with\"", "\"ui/panels\"",
                               "\"../layouts/*.prefab\"", "\"../sounds/*\"", "\"Atlas.png\"", "\"../../\"",
                               "\"/\"", "*", "\\\\"});
    }

private:
    TestSupport::TempDir m_Content;
};

} // namespace

std::unique_ptr<FuzzTarget> MakeBundleManifestTarget() {
    return std::make_unique<BundleManifestTarget>();
}

} // namespace Fuzz
