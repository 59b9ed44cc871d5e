/*
 * Collects what goes into the bundles and resources of the package. Each bundles.json below the
 * content folder is read by a ManifestReader, the stage files are added as bundles of their own,
 * and the whole is then checked for duplicate names, unknown dependencies and loops. The parts
 * append to one BundleManifest, so the checks across manifests have to come last. A problem found
 * on the way is thrown as a PackError that names the file.
 */
#include "BundleManifest.h"

#include "engine/assets/AssetName.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <system_error>

namespace Pack {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kManifestName = "bundles.json";
constexpr const char* kStagesFolder = "stages";

// Reads one manifest. Paths in it are relative to its own folder, and entries it does not know are
// refused.
class ManifestReader {
public:
    ManifestReader(fs::path contentDir, fs::path manifest)
        : m_ContentDir(std::move(contentDir)), m_Manifest(std::move(manifest)),
          m_Folder(m_Manifest.parent_path()) {}

    // Appends to out, so the manifests read one after another add up.
    void Read(BundleManifest& out) const {
        std::ifstream in(m_Manifest, std::ios::binary);
        if (!in) Fail("cannot be read");
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        Json root;
        try {
            root = Json::parse(text);
        } catch (const Json::exception& e) {
            Fail(e.what());
        }
        if (!root.is_object()) Fail("a manifest is a JSON object");
        // A misspelled key such as "bundels" would otherwise drop its bundles silently.
        for (const auto& [key, value] : root.items())
            if (key != "bundles" && key != "resources") Fail("unknown entry \"" + key + "\"");
        for (const Json& bundle : List(root, "bundles", "the manifest"))
            out.bundles.push_back(Bundle(bundle));
        for (const Json& resource : List(root, "resources", "the manifest"))
            out.resources.push_back(Resource(resource));
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw PackError(m_Manifest.string() + ": " + what);
    }

    // A missing key is an empty list, which lets callers loop without a test; a value of another
    // kind, null included, is an error.
    Json List(const Json& object, const char* key, const std::string& where) const {
        const auto found = object.find(key);
        if (found == object.end()) return Json::array();
        if (!found->is_array()) Fail(where + ": \"" + key + "\" is a list");
        return *found;
    }

    // Missing, not a text and empty are treated alike, so callers can rely on at least one
    // character.
    std::string Text(const Json& object, const char* key, const std::string& where) const {
        const auto found = object.find(key);
        if (found == object.end() || !found->is_string() || found->get<std::string>().empty())
            Fail(where + ": \"" + key + "\" is a non-empty text");
        return found->get<std::string>();
    }

    // The path named relative to the manifest; it must lie inside the content folder.
    fs::path Inside(const std::string& relative, const std::string& where) const {
        std::error_code error;
        // Resolves ".." and symbolic links, also when the last parts do not exist, so the
        // comparison below sees where the path really leads.
        const fs::path path = fs::weakly_canonical(m_Folder / relative, error);
        if (error) Fail(where + ": " + relative + ": " + error.message());
        const fs::path root = fs::weakly_canonical(m_ContentDir, error);
        if (error) Fail(m_ContentDir.string() + ": " + error.message());
        // Compares whole path components: with the root /c/content, /c/content2/a differs at
        // "content2" and is refused, though as plain text it begins with the root. The path is
        // inside when the root is used up.
        if (std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first != root.end())
            Fail(where + ": " + relative + " lies outside the content folder");
        return path;
    }

    fs::path File(const std::string& relative, const std::string& where) const {
        const fs::path path = Inside(relative, where);
        std::error_code error;
        // With an error code a missing file gives false and not an exception, so it gets the same
        // message as a folder.
        if (!fs::is_regular_file(path, error)) Fail(where + ": " + relative + " is not a file");
        return path;
    }

    // "*" stands for any run of characters.
    static bool Matches(std::string_view pattern, std::string_view name) {
        const size_t star = pattern.find('*');
        // Ends the recursion: what follows the last star has to equal the remaining name exactly,
        // case included.
        if (star == std::string_view::npos) return pattern == name;
        const std::string_view head = pattern.substr(0, star);
        const std::string_view rest = pattern.substr(star + 1);
        if (!name.starts_with(head)) return false;
        // Tries the rest of the pattern at each position after the head. "a*.png" on "ab.png"
        // fails on "b.png" at 1 and matches ".png" at 2. The position name.size() is included so
        // that a star can stand for nothing at the end, as "a*" does on "a".
        for (size_t at = head.size(); at <= name.size(); ++at)
            if (Matches(rest, name.substr(at))) return true;
        return false;
    }

    // The files of one folder whose names match the pattern's last part, in name order.
    std::vector<fs::path> Glob(const std::string& pattern, const std::string& where) const {
        const fs::path relative(pattern);
        const fs::path folder = Inside(relative.parent_path().string(), where);
        std::error_code error;
        if (!fs::is_directory(folder, error))
            Fail(where + ": " + relative.parent_path().string() + " is not a folder");
        fs::directory_iterator listing(folder, error);
        if (error) Fail(where + ": " + relative.parent_path().string() + ": " + error.message());
        std::vector<fs::path> files;
        for (const auto& entry : listing)
            if (entry.is_regular_file() &&
                Matches(relative.filename().string(), entry.path().filename().string()))
                files.push_back(entry.path());
        // Sorted because a directory listing has no fixed order, and the order of the assets
        // follows from this one.
        std::sort(files.begin(), files.end());
        // An empty result is an error, so a moved folder or a mistyped pattern does not pass
        // unnoticed.
        if (files.empty()) Fail(where + ": " + pattern + " matches no file");
        return files;
    }

    static std::string Stem(const fs::path& file) {
        return std::string(Engine::StripExtension(file.filename().string()));
    }

    // Takes what StripExtension cuts off, so Stem and Extension together give the file name back.
    static std::string Extension(const fs::path& file) {
        const std::string name = file.filename().string();
        return name.substr(Engine::StripExtension(name).size());
    }

    void CheckAssetName(const std::string& name, const std::string& where) const {
        if (!Engine::IsSafeRelativeName(name) || name.find('\\') != std::string::npos)
            Fail(where + ": \"" + name + "\" is not a usable asset name");
    }

    // The main file is stored under the asset's name with its own extension, companions under
    // their own file names without the folder: "src/hero_v2.png" named "hero" becomes "hero.png",
    // and "src/hero.atlas" stays "hero.atlas".
    BundleAsset Asset(const fs::path& file, std::string name, const std::vector<std::string>& with,
                      const std::string& where) const {
        CheckAssetName(name, where);
        BundleAsset asset;
        asset.files.push_back({file, name + Extension(file)});
        for (const std::string& companion : with) {
            const fs::path source = File(companion, where);
            asset.files.push_back({source, source.filename().string()});
        }
        // Moved last, because the entry name above is made from it.
        asset.name = std::move(name);
        return asset;
    }

    BundleSpec Bundle(const Json& bundle) const {
        if (!bundle.is_object()) Fail("a bundle is a JSON object");
        BundleSpec spec;
        spec.manifest = m_Manifest;
        spec.name = Text(bundle, "name", "a bundle");
        const std::string where = "bundle " + spec.name;
        // "ui/common" passes; "UI/common", "ui/" and "ui//common" do not. Text has ruled out an
        // empty name, which back() needs.
        if (!Engine::IsSafeRelativeName(spec.name) || spec.name != Engine::ToLowerAscii(spec.name) ||
            spec.name.back() == '/' || spec.name.find("//") != std::string::npos ||
            spec.name.find('\\') != std::string::npos)
            Fail(where + ": a bundle name is a lower-case relative path");
        // Only the form is checked here: the bundle named may stand in a manifest not read yet, so
        // CheckWhole looks it up later.
        for (const Json& depend : List(bundle, "depends", where)) {
            if (!depend.is_string()) Fail(where + ": dependencies are bundle names");
            spec.depends.push_back(depend.get<std::string>());
        }
        for (const Json& asset : List(bundle, "assets", where)) {
            if (!asset.is_object()) Fail(where + ": an asset is a JSON object");
            for (const auto& [key, value] : asset.items())
                if (key != "name" && key != "file" && key != "files" && key != "with")
                    Fail(where + ": unknown asset entry \"" + key + "\"");
            std::vector<std::string> with;
            for (const Json& companion : List(asset, "with", where)) {
                if (!companion.is_string()) Fail(where + ": \"with\" lists file names");
                with.push_back(companion.get<std::string>());
            }
            // A pattern gives one asset per matching file, each named by its stem. One name or one
            // set of companions could not serve them all, so those keys are refused beside it.
            if (asset.contains("files")) {
                if (asset.contains("file") || asset.contains("name") || !with.empty())
                    Fail(where + ": \"files\" stands alone");
                for (const fs::path& file : Glob(Text(asset, "files", where), where))
                    spec.assets.push_back(Asset(file, Stem(file), {}, where));
                continue;
            }
            const fs::path file = File(Text(asset, "file", where), where);
            spec.assets.push_back(
                Asset(file, asset.contains("name") ? Text(asset, "name", where) : Stem(file), with, where));
        }
        // A bundle without assets is accepted when it has dependencies, so it can stand for a
        // group of others.
        if (spec.assets.empty() && spec.depends.empty()) Fail(where + " holds nothing");
        return spec;
    }

    ResourceSpec Resource(const Json& resource) const {
        if (!resource.is_object()) Fail("a resource is a JSON object");
        ResourceSpec spec;
        spec.source = File(Text(resource, "file", "a resource"), "a resource");
        // Without a name the resource is called by its file's stem, and the check below covers
        // both cases.
        spec.name = resource.contains("name") ? Text(resource, "name", "a resource") : Stem(spec.source);
        CheckAssetName(spec.name, "resource " + spec.name);
        return spec;
    }

    fs::path m_ContentDir;
    fs::path m_Manifest;
    fs::path m_Folder;
};

// "StageData{chapter}_{stage}_{scene}": the bundle "stage/stagedata{chapter}_{stage}"; empty for another
// form.
std::string StageBundleName(const std::string& stem) {
    constexpr std::string_view prefix = "StageData";
    if (!stem.starts_with(prefix)) return {};
    size_t at = prefix.size();
    // Two runs of digits, each closed by an underscore. In "StageData1_2_Enter" they begin at 9
    // and 11, and at ends on 13, the start of the scene.
    for (int part = 0; part < 2; ++part) {
        const size_t digits = at;
        while (at < stem.size() && std::isdigit(static_cast<unsigned char>(stem[at])))
            ++at;
        if (at == digits || at >= stem.size() || stem[at] != '_') return {};
        ++at;
    }
    // The scene part must not be empty; it may hold underscores of its own.
    if (at == stem.size()) return {};
    // The search goes backwards from the underscore before the scene, so those inside the scene
    // name do not matter. Here it finds 12 and takes 3 characters from 9: "1_2", which gives
    // "stage/stagedata1_2".
    const std::string key = stem.substr(prefix.size(), stem.rfind('_', at - 1) - prefix.size());
    return "stage/stagedata" + key;
}

// Every "StageData*.json" of the stages folder, as a text asset named by its stem, in one bundle per stage.
void AddStageBundles(const fs::path& contentDir, BundleManifest& manifest) {
    const fs::path folder = contentDir / kStagesFolder;
    // A content folder without stages is valid and adds nothing.
    if (!fs::is_directory(folder)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    // Groups the scenes of a stage under one name and hands the bundles over in name order.
    std::map<std::string, BundleSpec> bundles;
    for (const fs::path& file : files) {
        const std::string stem = file.stem().string();
        const std::string name = StageBundleName(stem);
        // A .json file in this folder with another form of name stops the packing instead of being
        // skipped.
        if (name.empty() || !Engine::IsSafeRelativeName(stem))
            throw PackError(file.string() +
                            ": a stage file is named StageData{chapter}_{stage}_{scene}.json");
        BundleSpec& bundle = bundles[name];
        bundle.name = name;
        // No manifest declares these bundles, so later messages name a stage file; with several
        // scenes it is the last in path order.
        bundle.manifest = file;
        bundle.assets.push_back({stem, {{file, stem + ".json"}}});
    }
    for (auto& [name, bundle] : bundles)
        manifest.bundles.push_back(std::move(bundle));
}

// The first pass collects the names and finds duplicates; dependencies follow in later passes
// because a bundle may depend on one declared after it.
void CheckWhole(const BundleManifest& manifest) {
    // Points into manifest.bundles, which does not change during the check.
    std::map<std::string, const BundleSpec*> bundles;
    std::map<std::string, std::string> assets; // lower-cased name -> bundle
    for (const BundleSpec& bundle : manifest.bundles) {
        if (!bundles.emplace(bundle.name, &bundle).second)
            throw PackError(bundle.manifest.string() + ": bundle " + bundle.name + " is declared twice");
        // Entry names are unique within a bundle, ignoring case. Two assets of one bundle that
        // list the same companion therefore clash, while in two bundles they do not.
        std::set<std::string> entries;
        for (const BundleAsset& asset : bundle.assets) {
            // Asset names are unique across the bundles, ignoring case: "Hero" in one and "hero"
            // in another clash, as do two in the same bundle.
            const auto [it, added] = assets.emplace(Engine::ToLowerAscii(asset.name), bundle.name);
            if (!added)
                throw PackError(bundle.manifest.string() + ": asset " + asset.name + " of bundle " +
                                bundle.name + " is also in bundle " + it->second);
            for (const BundleFile& file : asset.files)
                if (!entries.insert(Engine::ToLowerAscii(file.entry)).second)
                    throw PackError(bundle.manifest.string() + ": bundle " + bundle.name + " holds " +
                                    file.entry + " twice");
        }
    }
    // Has to come before the walk below, whose lookup with at() relies on known names.
    for (const BundleSpec& bundle : manifest.bundles)
        for (const std::string& depend : bundle.depends)
            if (!bundles.contains(depend))
                throw PackError(bundle.manifest.string() + ": bundle " + bundle.name +
                                " depends on unknown " + depend);
    // Dependencies are followed recursively when loading: they must not loop.
    std::set<std::string> done;
    // The chain of bundles from the starting one to the one being visited.
    std::vector<std::string> path;
    // Depth first. When a depends on b and b on a, the path holds a and b as a is met again, which
    // is the loop.
    std::function<void(const BundleSpec&)> visit = [&](const BundleSpec& bundle) {
        if (std::find(path.begin(), path.end(), bundle.name) != path.end())
            throw PackError(bundle.manifest.string() + ": bundle dependencies loop through " + bundle.name);
        // A bundle that several others share is walked once; that it has been seen before is not a
        // loop in itself.
        if (done.contains(bundle.name)) return;
        path.push_back(bundle.name);
        for (const std::string& depend : bundle.depends)
            visit(*bundles.at(depend));
        path.pop_back();
        // Marked after its dependencies, so a bundle in done is known to lead into no loop.
        done.insert(bundle.name);
    };
    for (const BundleSpec& bundle : manifest.bundles)
        visit(bundle);
    // Resources have names of their own: one may be called the same as a bundle's asset.
    std::set<std::string> resources;
    for (const ResourceSpec& resource : manifest.resources)
        if (!resources.insert(Engine::ToLowerAscii(resource.name)).second)
            throw PackError(resource.source.string() + ": resource " + resource.name + " is declared twice");
}

} // namespace

BundleManifest ReadBundleManifests(const fs::path& contentDir) {
    std::vector<fs::path> manifests;
    const fs::path packer = contentDir / "packer";
    // Searches the subfolders too, but passes over a bundles.json lying directly in the packer
    // folder.
    for (const auto& entry : fs::recursive_directory_iterator(contentDir))
        if (entry.is_regular_file() && entry.path().filename() == kManifestName &&
            entry.path().parent_path() != packer)
            manifests.push_back(entry.path());
    // Sorted so that the order of bundles and resources does not hang on how the file system lists
    // folders.
    std::sort(manifests.begin(), manifests.end());
    BundleManifest manifest;
    for (const fs::path& file : manifests)
        ManifestReader(contentDir, file).Read(manifest);
    // Added before the check, so stage bundles obey the same rules and manifests can depend on
    // them.
    AddStageBundles(contentDir, manifest);
    CheckWhole(manifest);
    return manifest;
}

} // namespace Pack
