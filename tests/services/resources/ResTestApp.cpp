/*
 * Builds a package folder in a temporary directory, or takes an existing one, and runs a headless
 * app with the resource component over it. Asset tables gather in an in-memory archive that
 * reaches disk only in Start, while bundles and resource files are written at once. Start then
 * registers the types and creates the scene, after which Frame drives the app and the systems.
 */
#include "services/resources/ResTestApp.h"

#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "services/file/FileMgr.h"
#include "services/resources/AssetDataTable.h"
#include "services/resources/BinaryGraph.h"
#include "services/resources/ResourcesTypes.h"

namespace ResTest {

namespace {

Engine::AppOptions PackageOptions(const std::filesystem::path& packageDir) {
    Engine::AppOptions options;
    options.packageDir = packageDir.string();
    return options;
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

} // namespace

// The index from AddAssetBundleMsg ties assets to their bundle, so a bundle must be added before
// its assets.
Vantrel::AssetDataPackage::SerializeData MakeTable(const std::string& key,
                                                   const std::vector<BundleEntry>& bundles) {
    Vantrel::AssetDataPackage package(key);
    for (const BundleEntry& bundle : bundles) {
        const int index = package.AddAssetBundleMsg(bundle.name, bundle.depends);
        for (const std::string& asset : bundle.assets)
            package.AddAssetData(
                std::make_shared<Vantrel::AssetData>(asset, std::int16_t{1}, index, bundle.name));
    }
    return package.GetSerializeData();
}

// m_App reads the path of m_Package here, so m_Package has to stay declared before it.
ResTestApp::ResTestApp() : m_App(PackageOptions(m_Package.Path())) {
}

ResTestApp::ResTestApp(const std::filesystem::path& packageDir)
    : m_Existing(true), m_App(PackageOptions(packageDir)) {
}

// Without Start there is no scene and the singletons are left alone. Otherwise the scene goes
// first, while m_App still exists, and the shared table and file manager are cleared for the next
// test.
ResTestApp::~ResTestApp() {
    if (!m_Scene) return;
    m_Scene->Dispose();
    Vantrel::AssetDataTable::S().Reset();
    Vantrel::FileMgr::S().Dispose();
}

void ResTestApp::AddTable(const std::string& folder, const Vantrel::AssetDataPackage::SerializeData& data) {
    AddTableBytes(folder, Vantrel::BinaryGraph::Write(data));
}

// Has no effect once Start has written the archive, nor when an existing folder is used.
void ResTestApp::AddTableBytes(const std::string& folder, const std::vector<uint8_t>& bytes) {
    m_Archive.Add("assets/" + folder + "/asset_bindle_config.bin", bytes);
}

void ResTestApp::AddBundle(const std::string& name, const std::map<std::string, std::string>& entries) {
    ConfigTest::TestPackage bundle;
    for (const auto& [entry, content] : entries)
        bundle.Add(entry, content);
    bundle.Write(m_Package.Path() / "StreamingAssets" / "AssetBundles" / name);
}

void ResTestApp::AddResource(const std::string& path, const std::string& content) {
    ConfigTest::WriteFile(m_Package.Path() / "Resources" / path, Bytes(content));
}

void ResTestApp::Start() {
    if (!m_Existing) {
        m_Archive.Add("assets/ReadMe.txt", "test package");
        m_Archive.Write(m_Package.Path() / "Quorvane.pkg");
    }
    Vantrel::TypeList list("ResourcesTests");
    Vantrel::RegisterCoreTypes(list);
    Vantrel::RegisterResourcesTypes(list);
    Vantrel::AssemblySystem::S().Add(list);
    m_Scene = Vantrel::Scene::Create(Vantrel::IdGenerator::Instance().GenerateInstanceId(), 0,
                                     Vantrel::SceneType::Process, "Process", nullptr);
    m_Res = m_Scene->AddComponent<Vantrel::ResComponent>();
}

void ResTestApp::Frame() {
    m_App.Step();
    Vantrel::AssemblySystem::S().Update();
}

// The condition is tested before each frame and once after the last: a limit of 30 allows 31
// tests, and a condition that already holds runs no frame.
bool ResTestApp::FramesUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (pred()) return true;
        Frame();
    }
    return pred();
}

} // namespace ResTest
