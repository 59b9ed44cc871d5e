/*
 * Serves assets out of one opened zip archive. A requested name is matched against the file
 * entries, the matches are tried best first, and a decoded asset is kept in m_Loaded so that later
 * requests share it. The indexes passed between methods are positions in m_Files; m_FileIndex
 * turns them into archive indexes just before a read. A null m_Archive is the mark of an unloaded
 * bundle. The synchronous and the async path meet in Decode, which fills the cache.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/Console.h"
#include "engine/assets/AppService.h"
#include "engine/assets/AssetLookup.h"
#include "engine/assets/AssetName.h"
#include "engine/assets/ZipArchive.h"

#include <filesystem>

namespace Engine {

namespace {

// Bundles of the running App, in load order.
struct LoadedBundles {
    // Weak pointers, so being listed does not keep a bundle alive; Opened sweeps out the expired
    // ones.
    std::vector<std::weak_ptr<AssetBundle>> bundles;
};

// Borrows the archive by reference, so it must not outlive it. Decode builds one on the stack for
// a single decoder call.
class ZipSource final : public AssetSource {
public:
    ZipSource(const ZipArchive& archive, std::string name) : m_Archive(archive), m_Name(std::move(name)) {}
    std::optional<std::vector<std::uint8_t>> ReadEntry(const std::string& entry) const override {
        return m_Archive.Read(entry, ZipCase::Insensitive);
    }
    std::string Describe() const override { return "bundle " + m_Name; }

private:
    const ZipArchive& m_Archive;
    std::string m_Name;
};

// Compares whole path parts: "mods/../a.zip" is refused, while "a..b.zip" passes.
bool HasParentStep(const std::string& path) {
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return true;
    return false;
}

} // namespace

// Both vectors grow together and skip folders, so positions drift from the archive's: with entries
// "UI/" and "UI/a.png", file 0 maps to archive index 1.
AssetBundle::AssetBundle(std::unique_ptr<ZipArchive> archive, std::string name)
    : m_Archive(std::move(archive)), m_Name(std::move(name)) {
    const auto& entries = m_Archive->Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].isDirectory) continue;
        m_Files.push_back(entries[i].name);
        m_FileIndex.push_back(i);
    }
}

// Defined here because the header only forward-declares ZipArchive, and unique_ptr needs the
// complete type to delete it.
AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    if (path.empty() || HasParentStep(path)) {
        ConsoleWrite(ConsoleLevel::Error, "AssetBundle refused: unsafe path \"" + path + "\"");
        return nullptr;
    }
    std::string error;
    auto archive = ZipArchive::OpenFile(path, &error);
    if (!archive) {
        ConsoleWrite(ConsoleLevel::Error, "AssetBundle cannot be loaded: " + error);
        return nullptr;
    }
    return Opened(std::move(archive), std::filesystem::path(path).filename().string());
}

std::shared_ptr<AssetBundle> AssetBundle::Opened(std::unique_ptr<ZipArchive> archive, std::string name) {
    // The constructor is private, which rules out make_shared. Shared ownership from the start is
    // what makes weak_from_this work in the loading methods.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(archive), std::move(name)));
    auto& loaded = AppService<LoadedBundles>().bundles;
    std::erase_if(loaded, [](const std::weak_ptr<AssetBundle>& b) { return b.expired(); });
    loaded.push_back(bundle);
    return bundle;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    // A bundle stays listed after Unload for as long as someone holds it, so a successful lock
    // alone does not mean it is usable.
    for (const auto& weak : AppService<LoadedBundles>().bundles)
        if (auto bundle = weak.lock(); bundle && !bundle->unloaded()) out.push_back(std::move(bundle));
    return out;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name) {
    std::string error;
    auto archive = ZipArchive::OpenMemory(std::move(bytes), &error);
    if (!archive) {
        ConsoleWrite(ConsoleLevel::Error, "AssetBundle " + name + " cannot be loaded: " + error);
        return nullptr;
    }
    return Opened(std::move(archive), std::move(name));
}

std::shared_ptr<BundleLoadRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    // The path is captured by copy, since the request opens it after this call has returned.
    return BundleLoadRequest::Start([path] { return LoadFromFile(path); });
}

std::vector<size_t> AssetBundle::Candidates(std::string_view assetName) const {
    if (!m_Archive) return {};
    return MatchEntries(m_Files, assetName, AssetMatch::AnyFolder, AssetDecoders::Current());
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return !Candidates(assetName).empty();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    return m_Archive ? m_Files : std::vector<std::string>{};
}

AssetPtr AssetBundle::Cached(size_t index) {
    // An asset can be unloaded through its own Unload while the map still holds it, hence the
    // loaded() test before sharing it.
    auto cached = m_Loaded.find(index);
    if (cached == m_Loaded.end()) return nullptr;
    if (cached->second->loaded()) return cached->second;
    m_Loaded.erase(cached); // unloaded on its own: read it anew
    return nullptr;
}

AssetPtr AssetBundle::Decode(size_t index, std::string_view assetName, std::vector<std::uint8_t> bytes) {
    // Checked again because an async request reads and decodes on different frames: a load in
    // between may have cached this entry, and then the fresh bytes are dropped so that both
    // callers share one asset.
    if (AssetPtr cached = Cached(index)) return cached;
    if (!m_Archive) return nullptr;
    ZipSource source(*m_Archive, m_Name);
    // A layout keeps the sibling lookup after decoding, and this bundle's cache keeps the layout.
    // A strong pointer here would close that ring and neither would be freed.
    std::weak_ptr<AssetBundle> self = weak_from_this();
    auto sibling = [self](std::string_view name) -> AssetPtr {
        auto bundle = self.lock();
        return bundle ? bundle->LoadAsset<Asset>(name) : nullptr;
    };
    AssetPtr asset = AssetDecoders::Current().Decode(
        {source, m_Files[index], std::string(assetName), sibling}, std::move(bytes));
    // Failures are not cached, so a later request reads the entry again.
    if (asset) m_Loaded[index] = asset;
    return asset;
}

// Needs an open archive for the read. The callers take the index from Candidates, which returns
// nothing once the bundle is unloaded.
AssetPtr AssetBundle::LoadEntry(size_t index, std::string_view assetName) {
    if (AssetPtr cached = Cached(index)) return cached;
    std::string error;
    auto bytes = m_Archive->Read(m_FileIndex[index], &error);
    if (!bytes) {
        ConsoleWrite(ConsoleLevel::Error, "AssetBundle " + m_Name + ": " + error);
        return nullptr;
    }
    return Decode(index, assetName, std::move(*bytes));
}

AssetPtr AssetBundle::LoadAsset(std::string_view assetName) {
    if (!m_Archive) {
        ConsoleWrite(ConsoleLevel::Error,
                     "AssetBundle " + m_Name + " is unloaded; cannot load " + std::string(assetName));
        return nullptr;
    }
    // A match that cannot be read or decoded gives way to the next. For "Main" with Main.prefab
    // and Main.png, the layout is tried first and the image is returned if the layout is refused.
    for (size_t index : Candidates(assetName))
        if (AssetPtr asset = LoadEntry(index, assetName)) return asset;
    ConsoleWrite(ConsoleLevel::Warning, "AssetBundle " + m_Name + " has no asset " + std::string(assetName));
    return nullptr;
}

std::shared_ptr<AssetLoadRequest> AssetBundle::LoadAssetAsync(std::string_view assetName) {
    if (!m_Archive) {
        ConsoleWrite(ConsoleLevel::Error,
                     "AssetBundle " + m_Name + " is unloaded; cannot load " + std::string(assetName));
        return AssetLoadRequest::Completed(nullptr);
    }
    std::vector<size_t> candidates = Candidates(assetName);
    if (candidates.empty()) {
        ConsoleWrite(ConsoleLevel::Warning,
                     "AssetBundle " + m_Name + " has no asset " + std::string(assetName));
        return AssetLoadRequest::Completed(nullptr);
    }
    // Only the best match is queued; if it fails, the request ends with null and does not move on
    // to the others.
    size_t index = candidates.front();
    if (AssetPtr cached = Cached(index)) return AssetLoadRequest::Completed(cached);
    std::weak_ptr<AssetBundle> self = weak_from_this();
    std::string name(assetName);
    // Both stages lock a weak pointer, so a queued request does not keep the bundle alive. If it
    // is gone or unloaded by then, the result is null. The name is captured as a string because
    // the caller's view may no longer be valid.
    return AssetLoadRequest::Start(
        [self, index]() -> std::optional<std::vector<std::uint8_t>> {
            auto bundle = self.lock();
            if (!bundle || !bundle->m_Archive) return std::nullopt;
            return bundle->m_Archive->Read(bundle->m_FileIndex[index]);
        },
        [self, index, name](std::vector<std::uint8_t> bytes) -> AssetPtr {
            auto bundle = self.lock();
            return bundle ? bundle->Decode(index, name, std::move(bytes)) : nullptr;
        });
}

// Without the flag, assets already handed out keep their content and only the cache's share of
// them is dropped.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects)
        for (auto& [index, asset] : m_Loaded)
            asset->Unload();
    m_Loaded.clear();
    m_Archive.reset();
}

} // namespace Engine
