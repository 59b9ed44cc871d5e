/*
 * Turns a name without extension into files on disk, decodes the bytes and keeps one shared asset
 * per file. Candidates finds the matching files in sorted order, LoadFile serves one from the
 * cache or reads and decodes it, and Load tries them until one succeeds. LoadAsync follows the
 * same path but takes the first candidate only and splits reading from decoding. Both share the
 * App's Cache, which UnloadAsset clears of the asset it unloads.
 */
#include "engine/assets/Resources.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Paths.h"
#include "engine/assets/AppService.h"
#include "engine/assets/AssetLookup.h"
#include "engine/assets/AssetName.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Engine {

namespace fs = std::filesystem;

class Resources::Cache {
public:
    // Keys are the strings Candidates returns, with forward slashes and the extension, so
    // different requested names that lead to the same file string share one asset.
    std::map<std::string, AssetPtr> loaded; // by file path relative to the root
};

namespace {

// Gives a decoder access to further files while it builds an asset. Entry names count from the
// resources root, not from the folder of the asset being decoded.
class FolderSource final : public AssetSource {
public:
    explicit FolderSource(fs::path root) : m_Root(std::move(root)) {}
    std::optional<std::vector<std::uint8_t>> ReadEntry(const std::string& entry) const override {
        // Must come before the join below: with an absolute right-hand side, the path operator
        // drops m_Root altogether.
        if (!IsSafeRelativeName(entry)) return std::nullopt;
        std::ifstream in(m_Root / entry, std::ios::binary);
        if (!in) return std::nullopt;
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>());
    }
    std::string Describe() const override { return m_Root.string(); }

private:
    fs::path m_Root;
};

// An empty file gives an empty vector; nullopt means that the file could not be opened.
std::optional<std::vector<std::uint8_t>> ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Another asset of the resources folder, for layouts that name sprites and fonts.
AssetPtr Sibling(std::string_view name) {
    // Without an App there is no cache to load into, so the answer is null.
    return App::Instance() ? Resources::Load<Asset>(name) : nullptr;
}

// The folder under root whose path matches `relative` ignoring case (exact spelling first); nullopt if none.
std::optional<fs::path> ResolveFolder(const fs::path& root, const fs::path& relative) {
    // Built one component at a time: for "config/UI" on a case-sensitive disk holding "Config/ui",
    // the first pass finds "Config" by scanning and the second finds "ui" inside it. An empty
    // `relative` skips the loop and gives an empty path, meaning the root itself, which differs
    // from nullopt.
    fs::path resolved;
    std::error_code ec;
    for (const fs::path& part : relative) {
        if (fs::is_directory(root / resolved / part, ec)) {
            resolved /= part;
            continue;
        }
        std::optional<fs::path> match;
        // Listing order is unspecified, so if two folders differ only in case and neither is
        // spelled exactly as asked, whichever comes first wins. A folder that cannot be listed
        // sets ec and ends as no match.
        for (fs::directory_iterator it(root / resolved, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->is_directory(ec) && EqualsIgnoreCase(it->path().filename().string(), part.string())) {
                match = it->path().filename();
                break;
            }
        }
        if (!match) return std::nullopt;
        resolved /= *match;
    }
    return resolved;
}

} // namespace

std::string Resources::RootPath() {
    return (fs::path(Paths::dataPath()) / "Resources").string();
}

std::vector<std::string> Resources::Candidates(std::string_view name) {
    if (!IsSafeRelativeName(name)) {
        ConsoleWrite(ConsoleLevel::Error, "Resources refused the unsafe name \"" + std::string(name) + "\"");
        return {};
    }
    fs::path root = RootPath();
    fs::path relative(std::string{name});
    std::optional<fs::path> resolved = ResolveFolder(root, relative.parent_path());
    if (!resolved) return {};
    fs::path folder = *resolved;
    // Rebuilt with the folder's resolved spelling so that it lines up with the paths collected
    // below: "config/SDKConfig" becomes "Config/SDKConfig" when the disk has "Config".
    relative = folder / relative.filename();
    std::error_code ec;
    std::vector<std::string> files;
    for (fs::directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back((folder / it->path().filename()).generic_string());
    // Sorting makes the order independent of the file system. It has to happen before
    // MatchEntries, whose results are indexes into this vector.
    std::sort(files.begin(), files.end());
    std::vector<std::string> out;
    for (size_t index :
         MatchEntries(files, relative.generic_string(), AssetMatch::FullPath, AssetDecoders::Current()))
        out.push_back(files[index]);
    return out;
}

// The cache is keyed by file alone, so `name` matters only on the call that decodes it. Failures
// are not stored, and the next call tries the file again.
AssetPtr Resources::LoadFile(const std::string& relativeFile, std::string_view name) {
    Cache& cache = AppService<Cache>();
    if (auto it = cache.loaded.find(relativeFile); it != cache.loaded.end()) return it->second;
    fs::path root = RootPath();
    auto bytes = ReadWhole(root / relativeFile);
    if (!bytes) {
        ConsoleWrite(ConsoleLevel::Error, "Resources cannot read " + (root / relativeFile).string());
        return nullptr;
    }
    // Lives only until this function returns, so an asset cannot count on reading from it later.
    FolderSource source(root);
    AssetPtr asset = AssetDecoders::Current().Decode({source, relativeFile, std::string(name), Sibling},
                                                     std::move(*bytes));
    if (asset) cache.loaded[relativeFile] = asset;
    return asset;
}

AssetPtr Resources::Load(std::string_view name) {
    for (const std::string& file : Candidates(name))
        if (AssetPtr asset = LoadFile(file, name)) return asset;
    return nullptr;
}

std::shared_ptr<AssetLoadRequest> Resources::LoadAsync(std::string_view name) {
    std::vector<std::string> candidates = Candidates(name);
    if (candidates.empty()) return AssetLoadRequest::Completed(nullptr);
    const std::string file = candidates.front();
    Cache& cache = AppService<Cache>();
    if (auto it = cache.loaded.find(file); it != cache.loaded.end())
        return AssetLoadRequest::Completed(it->second);
    std::string assetName(name);
    // Both lambdas copy the strings they need, since the caller's string_view may be gone by the
    // time they run.
    return AssetLoadRequest::Start([file] { return ReadWhole(fs::path(RootPath()) / file); },
                                   [file, assetName](std::vector<std::uint8_t> bytes) -> AssetPtr {
                                       Cache& c = AppService<Cache>();
                                       // Checked again because another load of this file may have
                                       // finished since the request began; returning its asset
                                       // keeps a single shared instance.
                                       if (auto it = c.loaded.find(file); it != c.loaded.end())
                                           return it->second;
                                       FolderSource source(RootPath());
                                       AssetPtr asset = AssetDecoders::Current().Decode(
                                           {source, file, assetName, Sibling}, std::move(bytes));
                                       if (asset) c.loaded[file] = asset;
                                       return asset;
                                   });
}

bool Resources::UnloadAsset(const AssetPtr& asset) {
    if (!asset || asset->isTemplate()) return false;
    asset->Unload();
    Cache& cache = AppService<Cache>();
    // Searched by pointer because the asset's file is not known here. An asset that came from
    // elsewhere matches nothing, and the call still returns true.
    std::erase_if(cache.loaded, [&](const auto& entry) { return entry.second == asset; });
    return true;
}

} // namespace Engine
