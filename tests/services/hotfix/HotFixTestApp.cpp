/*
 * Writes a small game installation into a temporary folder and starts an App on it, so that the
 * hot-fix component can fetch its module through the ordinary resource path. The constructor
 * writes the package, starts the App, registers the types, creates the root scene with the
 * resource component, and then writes the bundle and its asset table. AddHotFix comes after that,
 * when the files and table records are in place. The file service and the hot-fix domain are
 * shared across the process, so both are reset at the start and at the end to keep tests apart.
 */
#include "HotFixTestApp.h"

#include "core/id/IdGenerator.h"
#include "core/system/AssemblySystem.h"
#include "core/system/CoreTypes.h"
#include "engine/assets/AssetName.h"
#include "services/file/FileMgr.h"
#include "services/hotfix/HotFixTypes.h"
#include "services/hotfix/InheritanceRegister.h"
#include "services/resources/AssetDataTable.h"
#include "services/resources/ResComponent.h"

#include <zip.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

using namespace Vantrel;
namespace fs = std::filesystem;

namespace HotFixTest {

namespace {

// Used as the file name of the archive and as the bundle name in the asset table; the two must
// agree for an asset to be found.
constexpr const char* kBundle = "hotfix.bundle";

// One text under two names: the file name inside the archive and the asset name for the table,
// which lacks the ".lua" or ".txt" ending.
struct Entry {
    std::string file;
    std::string asset;
    std::string text;
};

void WriteZip(const fs::path& path, const std::vector<Entry>& entries) {
    fs::create_directories(path.parent_path());
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) throw std::runtime_error("cannot create " + path.string());
    for (const Entry& entry : entries) {
        // The last argument 0 leaves the buffer with the caller, and libzip reads it when the
        // archive is closed. The entries must therefore stay alive and unchanged until zip_close.
        zip_source_t* source = zip_source_buffer(archive, entry.text.data(), entry.text.size(), 0);
        if (source == nullptr || zip_file_add(archive, entry.file.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive takes over a source only when adding succeeds, so here it is still ours
            // to free; freeing null does nothing.
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + entry.file);
        }
    }
    // The data is written here, so disk errors show up at this point. A failed close leaves the
    // archive open, and it must be discarded. For an archive without entries libzip leaves no file
    // behind.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Lists every entry's asset in an asset table file of its own and loads it into the table.
void ListInAssetTable(const fs::path& folder, const std::vector<Entry>& entries) {
    AssetDataPackage package("hotfix");
    // The index ties the asset records below to this bundle, so the bundle has to be added first.
    const int index = package.AddAssetBundleMsg(kBundle, std::nullopt);
    for (const Entry& entry : entries)
        package.AddAssetData(std::make_shared<AssetData>(Engine::ToLowerAscii(entry.asset), std::int16_t{1},
                                                         index, std::string(kBundle)));
    fs::create_directories(folder / "hotfix");
    package.Save(folder.string() + "/");
    AssetDataTable::S().LoadPackageFromFile((folder / "hotfix" / "asset_bindle_config.bin").string());
}

Engine::AppOptions Options(const fs::path& root) {
    Engine::AppOptions options;
    options.packageDir = root.string();
    options.dataPath = root.string();
    options.streamingAssetsPath = (root / "StreamingAssets").string();
    return options;
}

} // namespace

std::string ContentText(const std::string& contentFile) {
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(fs::path(QUORVANE_SOURCE_DIR) / "content" / contentFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

HotFixTestApp::HotFixTestApp(std::optional<std::string> dll, std::optional<std::string> pdb) {
    // The resource service reads the installed package's asset tables; this one holds none.
    WriteZip(m_Data.Path() / "Quorvane.pkg", {{"assets/readme.txt", "", ""}});
    m_App = std::make_unique<TestSupport::HeadlessApp>(Options(m_Data.Path()));
    // The file service of an earlier App would still read that App's package.
    FileMgr::S().Dispose();
    TypeList list("HotFixTests");
    RegisterCoreTypes(list);
    list.Add<ResComponent>();
    list.Add<ResAwakeSystem>();
    list.Add<ResUpdateSystem>();
    list.Add<ResDestroySystem>();
    RegisterHotFixTypes(list);
    AssemblySystem::S().Add(list);
    InheritanceRegister::UseShopLogic<ShopLogic>();
    HotFixComponent::Appdomain.reset();

    m_Scene = Scene::Create(IdGenerator::Instance().GenerateInstanceId(), 0, SceneType::Process, "Process",
                            nullptr);
    m_Scene->AddComponent<ResComponent>();
    std::vector<Entry> entries;
    // An empty string is still a text and gets its entry; std::nullopt leaves it out.
    if (dll) entries.push_back({"HotFix_Quorvane.dll.lua", "HotFix_Quorvane.dll", *dll});
    if (pdb) entries.push_back({"HotFix_Quorvane.pdb.txt", "HotFix_Quorvane.pdb", *pdb});
    WriteZip(m_Data.Path() / "StreamingAssets" / "AssetBundles" / kBundle, entries);
    ListInAssetTable(m_Data.Path() / "tables", entries);
}

HotFixTestApp::~HotFixTestApp() {
    // The scene goes before the App, so its components are disposed while the App still exists.
    // The temporary folder is the first member and is therefore removed last.
    m_Scene->Dispose();
    m_Scene.reset();
    FileMgr::S().Dispose();
    m_App.reset();
    HotFixComponent::Appdomain.reset();
}

HotFixComponent& HotFixTestApp::AddHotFix() {
    return *m_Scene->AddComponent<HotFixComponent>();
}

} // namespace HotFixTest
