// Bundles: the bundle manifests (BundleManifest.h) become
//   StreamingAssets/AssetBundles/<bundle name>                    one zip archive per bundle
//   StreamingAssets/AssetTables/<key>/asset_bindle_config.bin    the asset table of each package key
// written with the game's own asset table classes, and files of the built-in resources folder
// (<package>/Resources/<name><extension>), together with everything under content/resources/ as it stands.
// Asset names are recorded lower-cased, as the owning-bundle lookup needs. Each table is read back to check
// it.
#include "BundleManifest.h"
#include "PackSteps.h"

#include "engine/assets/AssetName.h"
#include "services/file/ProjectPathConfig.h"
#include "services/resources/AssetDataTable.h"
#include "services/resources/ResLoadType.h"
#include "services/resources/UtilitySerializeBinary.h"

#include <zip.h>

#include <ctime>
#include <set>

namespace Pack {

namespace {

namespace fs = std::filesystem;

constexpr time_t kEntryTime = 1577836800; // 2020-01-01 00:00 UTC, so the same content gives the same bundle

// Adds each asset's files under their entry names and lets zip_close write the archive. The parent
// folder comes first because a bundle name may hold slashes: "ui/panels" needs the folder "ui".
void WriteBundle(const BundleSpec& bundle, const fs::path& file) {
    fs::create_directories(file.parent_path());
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) throw PackError("cannot create bundle " + file.string());
    // The message is composed before zip_discard, because zip_strerror takes its text from the
    // archive that zip_discard frees.
    auto fail = [&](const std::string& what) {
        const std::string message = what + ": " + zip_strerror(archive);
        zip_discard(archive);
        throw PackError(message);
    };
    for (const BundleAsset& asset : bundle.assets) {
        for (const BundleFile& entry : asset.files) {
            // libzip reads the file when the archive is closed, not here, so a read failure may
            // first show at zip_close. The range 0, 0 means the whole file.
            zip_source_t* data = zip_source_file(archive, entry.source.c_str(), 0, 0);
            if (data == nullptr) fail("cannot read " + entry.source.string());
            const zip_int64_t index = zip_file_add(archive, entry.entry.c_str(), data, ZIP_FL_ENC_UTF_8);
            if (index < 0) {
                // The archive owns the source only after a successful zip_file_add; on failure it
                // still belongs to this function.
                zip_source_free(data);
                fail("cannot add " + entry.entry + " to bundle " + bundle.name);
            }
            zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0);
        }
    }
    // A failed zip_close leaves the archive open, so fail can still read its error and discard it.
    if (zip_close(archive) != 0) fail("cannot write bundle " + file.string());
}

void CopyInto(const fs::path& source, const fs::path& destination) {
    std::error_code ec;
    fs::create_directories(destination.parent_path(), ec);
    if (!ec) fs::copy_file(source, destination, fs::copy_options::overwrite_existing, ec);
    if (ec) throw PackError("cannot write " + destination.string() + ": " + ec.message());
}

// Builds the packages the way the export side does and writes one table file per key.
void WriteTables(const BundleManifest& manifest, const fs::path& tableRoot) {
    Vantrel::AssetDataTable& table = Vantrel::AssetDataTable::S();
    table.Reset();
    std::set<std::string> keys;
    for (const BundleSpec& bundle : manifest.bundles) {
        Vantrel::AssetDataPackage* package = nullptr;
        const Vantrel::StringArray depends =
            bundle.depends.empty() ? Vantrel::StringArray() : Vantrel::StringArray(bundle.depends);
        // The package comes back through the third argument, and the index goes into each asset
        // record below. A negative index or a package still null stops the build.
        const int index = table.AddAssetBundleMsg(bundle.name, depends, package);
        if (index < 0 || package == nullptr)
            throw PackError(bundle.manifest.string() + ": bundle " + bundle.name + " has no package key");
        keys.insert(package->key());
        for (const BundleAsset& asset : bundle.assets)
            package->AddAssetData(std::make_shared<Vantrel::AssetData>(
                Engine::ToLowerAscii(asset.name), Vantrel::ResLoadType::ABAsset, index, bundle.name));
    }
    for (const std::string& key : keys)
        fs::create_directories(tableRoot / key);
    table.Save(tableRoot.string() + "/");
    table.Reset();
    for (const std::string& key : keys) {
        const fs::path file = tableRoot / key / Vantrel::ProjectPathConfig::abConfigfileName();
        const std::any root = Vantrel::Utility::Serialize::DeserializeBinary(file.string());
        // The pointer form of any_cast gives null for another type instead of throwing, so wrong
        // content and a wrong key end in the same PackError. The key is compared here, not the
        // asset records.
        const auto* data = std::any_cast<Vantrel::AssetDataPackage::SerializeData>(&root);
        if (data == nullptr || data->mKey != key)
            throw PackError("the asset table " + file.string() + " does not read back");
    }
}

} // namespace

// The manifests are read before anything is deleted, so a manifest fault leaves the earlier
// bundles and tables in place. Both folders are then cleared so that bundles no longer declared do
// not linger.
void PackBundles(const PackContext& context) {
    const BundleManifest manifest = ReadBundleManifests(context.contentDir);
    const fs::path bundleRoot = context.AssetsDir() / "AssetBundles";
    const fs::path tableRoot = context.AssetsDir() / "AssetTables";
    for (const fs::path& folder : {bundleRoot, tableRoot}) {
        std::error_code ec;
        fs::remove_all(folder, ec);
        if (ec) throw PackError("cannot clear " + folder.string() + ": " + ec.message());
    }
    for (const BundleSpec& bundle : manifest.bundles)
        WriteBundle(bundle, bundleRoot / bundle.name);
    if (!manifest.bundles.empty()) WriteTables(manifest, tableRoot);

    const fs::path resourcesDir = context.packageDir / "Resources";
    for (const ResourceSpec& resource : manifest.resources) {
        const std::string file = resource.source.filename().string();
        // The substr keeps what StripExtension removed: if "SDKConfig.json" is cut to the 9
        // characters "SDKConfig", substr(9) is ".json", and the name "Config/SDKConfig" is stored
        // as Resources/Config/SDKConfig.json.
        CopyInto(resource.source,
                 resourcesDir / (resource.name + file.substr(Engine::StripExtension(file).size())));
    }
    const fs::path authored = context.contentDir / "resources";
    if (!fs::is_directory(authored)) return;
    // These files are copied last and keep their subfolders, so one with the same destination
    // replaces a file placed there by a manifest or by the earlier layout step.
    for (const auto& entry : fs::recursive_directory_iterator(authored))
        if (entry.is_regular_file())
            CopyInto(entry.path(), resourcesDir / fs::relative(entry.path(), authored));
}

} // namespace Pack
