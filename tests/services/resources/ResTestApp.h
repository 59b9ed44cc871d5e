#pragma once
// A headless App over a test package for the resource layer: asset table files inside the package archive,
// bundle archives under StreamingAssets/AssetBundles/, files of the built-in resources folder, and the
// registry component on a root scene once Start() is called.
#include "core/entity/Scene.h"
#include "services/config/TestPackage.h"
#include "services/resources/AssetDataPackage.h"
#include "services/resources/ResComponent.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ResTest {

// One bundle of an asset table: its name, dependencies and the asset names it records (type 1).
struct BundleEntry {
    std::string name;
    std::vector<std::string> depends;
    std::vector<std::string> assets;
};

// A package built the way the export step builds one: a bundle record per bundle, then its assets.
Vantrel::AssetDataPackage::SerializeData MakeTable(const std::string& key,
                                                   const std::vector<BundleEntry>& bundles);

class ResTestApp {
public:
    ResTestApp();
    // An existing package folder (its Quorvane.pkg, StreamingAssets and Resources) instead of a test package.
    explicit ResTestApp(const std::filesystem::path& packageDir);
    ~ResTestApp();

    // Before Start: an asset table file at "assets/<folder>/asset_bindle_config.bin" of the archive.
    void AddTable(const std::string& folder, const Vantrel::AssetDataPackage::SerializeData& data);
    void AddTableBytes(const std::string& folder, const std::vector<uint8_t>& bytes);
    // A bundle archive of named entries (entry name to content).
    void AddBundle(const std::string& name, const std::map<std::string, std::string>& entries);
    // A file of the built-in resources folder ("Config/SDKConfig.json").
    void AddResource(const std::string& path, const std::string& content);

    // Writes the test package archive and adds the registry component.
    void Start();

    Vantrel::ResComponent& res() { return *m_Res; }
    TestSupport::HeadlessApp& app() { return m_App; }
    // One frame, with the update pass that runs the sweep.
    void Frame();
    // Frames until pred() holds; false after maxFrames.
    bool FramesUntil(const std::function<bool()>& pred, int maxFrames = 30);

private:
    TestSupport::TempDir m_Package;
    bool m_Existing = false;
    TestSupport::HeadlessApp m_App;
    ConfigTest::TestPackage m_Archive;
    std::shared_ptr<Vantrel::Scene> m_Scene;
    Vantrel::ResComponent* m_Res = nullptr;
};

} // namespace ResTest
