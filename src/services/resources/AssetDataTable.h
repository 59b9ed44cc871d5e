// AssetDataTable: which named content lives in which asset bundle and which bundles each bundle needs, read
// at start-up from every asset table file of the installed package. Lookups ask the packages from the one
// read last to the first. The export side builds packages from bundle names and writes them as files.
#pragma once

#include "core/singleton/Singleton.h"
#include "services/resources/AssetDataPackage.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel {

class AssetDataTable : public Singleton<AssetDataTable> {
    friend class Singleton<AssetDataTable>;

public:
    // Resets the export packages (last to first) and empties both lists.
    void Reset();
    // Reads one asset table file into the active packages; an unreadable file, a root that is no package, a
    // file without a bundle list and a key already loaded are skipped.
    void LoadPackageFromFile(const std::string& path);

    std::shared_ptr<AssetData> GetAssetData(std::string_view assetName) const;
    // The name of bundle `index` of the last-read package whose records hold `assetName` as given.
    std::optional<std::string> GetAssetBundleName(std::string_view assetName, int index) const;
    // The dependency list of the bundle a url (or plain bundle name) names; none without dependencies.
    StringArray GetAllDependenciesByUrl(const std::string& url) const;

    // Export side.
    // The bundle's index in the package of its key (made when missing), with that package; -1 and no package
    // for an empty name or key.
    int AddAssetBundleMsg(const std::string& name, const StringArray& depends, AssetDataPackage*& package);
    // The package key of a bundle name: the name without "/", else its first segment, or for names holding
    // "i18res" the first segment and the language segment as "<first>-i18res-[<language>]".
    static std::optional<std::string> GetPackageKeyByABName(const std::string& name);
    // The export package of that key, made and appended when missing.
    AssetDataPackage& CheckAssetDataPackage(const std::string& key);
    void Save(const std::string& outPath) const;
    std::shared_ptr<AssetDataPackage::ABUnit> GetABUnit(const std::string& name) const;

    const std::vector<std::unique_ptr<AssetDataPackage>>& activePackages() const {
        return m_ActiveAssetDataPackageList;
    }

private:
    AssetDataTable() = default;

    std::vector<std::unique_ptr<AssetDataPackage>> m_ActiveAssetDataPackageList;
    std::vector<std::unique_ptr<AssetDataPackage>> m_AssetDataPackageList;
};

} // namespace Vantrel
