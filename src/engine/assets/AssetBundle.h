#pragma once
// AssetBundle: a zip archive of named assets. Assets load by name (synchronously or over frames), each
// decoded once and then shared; unloading closes the archive and, when asked, unloads what was loaded.
// Bundles belong to the running App (one must exist).
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRequest.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ZipArchive;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // Null (logged) when the file is missing, is not a zip archive, or its path has a ".." part.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name);
    // Opens the file on the next frame.
    static std::shared_ptr<BundleLoadRequest> LoadFromFileAsync(const std::string& path);
    // Every bundle of the running App that is loaded and not unloaded, in load order.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // The bundle's file name (or the name given for one loaded from memory).
    const std::string& name() const { return m_Name; }
    bool unloaded() const { return m_Archive == nullptr; }

    bool Contains(std::string_view assetName) const;
    // The stored names of every asset, in archive order.
    std::vector<std::string> GetAllAssetNames() const;

    // The best asset of that name; null (logged) when there is none or it cannot be read.
    AssetPtr LoadAsset(std::string_view assetName);
    // The first asset of that name that reads as T; null, without a log line, when there is none.
    template <class T> std::shared_ptr<T> LoadAsset(std::string_view assetName);
    // The best match, read on the next frame and decoded on the one after.
    std::shared_ptr<AssetLoadRequest> LoadAssetAsync(std::string_view assetName);

    // Closes the archive; with unloadAllLoadedObjects every asset loaded from it is unloaded too.
    void Unload(bool unloadAllLoadedObjects);

private:
    AssetBundle(std::unique_ptr<ZipArchive> archive, std::string name);
    static std::shared_ptr<AssetBundle> Opened(std::unique_ptr<ZipArchive> archive, std::string name);
    std::vector<size_t> Candidates(std::string_view assetName) const;
    AssetPtr Cached(size_t index);
    AssetPtr LoadEntry(size_t index, std::string_view assetName);
    AssetPtr Decode(size_t index, std::string_view assetName, std::vector<std::uint8_t> bytes);

    std::unique_ptr<ZipArchive> m_Archive;
    std::string m_Name;
    std::vector<std::string> m_Files; // file entries in archive order
    std::vector<size_t> m_FileIndex;  // their archive indexes
    std::map<size_t, AssetPtr> m_Loaded;
};

template <class T> std::shared_ptr<T> AssetBundle::LoadAsset(std::string_view assetName) {
    for (size_t index : Candidates(assetName))
        if (AssetPtr asset = LoadEntry(index, assetName))
            if (auto typed = asset->As<T>()) return typed;
    return nullptr;
}

} // namespace Engine
