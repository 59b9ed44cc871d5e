#pragma once
// Bundle manifests: every file named "bundles.json" under the content folder (outside packer/) declares
// asset bundles and files of the built-in resources folder, with paths relative to its own folder:
//   {"bundles": [{"name": "ui/panels", "depends": ["ui/atlas"],
//                 "assets": [{"files": "../layouts/*.prefab"},
//                            {"name": "StageAtlas1_1", "file": "StageAtlas1_1.atlas",
//                             "with": ["StageAtlas1_1.png"]}]}],
//    "resources": [{"name": "Config/SDKConfig", "file": "SDKConfig.json"}]}
// An asset is requested by its name (the file name without its last extension unless given) and stored in
// its bundle as that name with the file's extension; "with" files go beside it under their own names.
// "files" takes every file of one folder matching a "*" pattern. Bundle names are lower case; the
// manifests are read in path order and together must name each bundle and each asset once.
// Besides the manifests, every stage scene file stages/StageData{chapter}_{stage}_{scene}.json is a text
// asset named by its file stem in the bundle "stage/stagedata{chapter}_{stage}".
#include "PackContext.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Pack {

struct BundleFile {
    std::filesystem::path source;
    std::string entry; // the name stored in the bundle
};

struct BundleAsset {
    std::string name;
    std::vector<BundleFile> files; // the asset's own file first
};

struct BundleSpec {
    std::string name;
    std::vector<std::string> depends;
    std::vector<BundleAsset> assets;
    std::filesystem::path manifest; // where it was declared, for messages
};

struct ResourceSpec {
    std::string name; // the path inside the resources folder, without extension
    std::filesystem::path source;
};

struct BundleManifest {
    std::vector<BundleSpec> bundles;
    std::vector<ResourceSpec> resources;
};

// Every manifest under contentDir, checked: safe names inside the content folder, existing files, known
// dependencies without cycles, no name twice. A fault throws PackError naming the manifest.
BundleManifest ReadBundleManifests(const std::filesystem::path& contentDir);

} // namespace Pack
