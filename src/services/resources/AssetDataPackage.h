// AssetDataPackage: one package of the asset table in memory: its key, its bundles in file order (each with
// the bundles it needs) and its records by lower-cased name. It is made from the root object of an asset
// table file, or built up by the export step and written back as such a file.
#pragma once

#include "core/collections/OrderedMap.h"
#include "services/resources/AssetData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel {

using StringArray = std::optional<std::vector<std::string>>;

class AssetDataPackage {
public:
    // One bundle and the names of the bundles it depends on (none when it has no dependency).
    class ABUnit {
    public:
        ABUnit() = default;
        ABUnit(std::string name, const StringArray& depends)
            : abName(std::move(name)), abDepends(depends && !depends->empty() ? depends : std::nullopt) {}

        std::string abName;
        StringArray abDepends;

        friend bool operator==(const ABUnit&, const ABUnit&) = default;
    };

    // The root object of an asset table file. Null elements of the arrays stand as null pointers.
    class SerializeData {
    public:
        std::string mKey;
        std::optional<std::vector<std::shared_ptr<ABUnit>>> mAbUnitArray;
        std::optional<std::vector<std::shared_ptr<AssetData>>> mAssetDataArray;

        const std::string& key() const { return mKey; }
        const std::optional<std::vector<std::shared_ptr<ABUnit>>>& abUnitArray() const {
            return mAbUnitArray;
        }
        const std::optional<std::vector<std::shared_ptr<AssetData>>>& assetDataArray() const {
            return mAssetDataArray;
        }
    };

    using AssetDataMap = OrderedMap<std::string, std::shared_ptr<AssetData>>;

    explicit AssetDataPackage(std::string key);
    // Keeps the path and takes key, bundles and records from the data (the first record of a name wins).
    AssetDataPackage(const SerializeData& data, std::string path);

    const std::string& key() const { return m_Key; }
    const std::string& folderPath() const { return m_FolderPath; }
    const std::vector<std::shared_ptr<ABUnit>>& abUnitList() const { return m_ABUnitList; }

    // The record stored under the lower-cased name; null when absent or when the package has no records.
    std::shared_ptr<AssetData> GetAssetData(std::string_view name) const;
    std::shared_ptr<AssetData> CheckAssetData(std::string_view name) const;
    // The bundle of that asset's bundle index; null for an unknown asset or an index outside the list.
    std::shared_ptr<ABUnit> GetABUnit(std::string_view assetName) const;
    bool GetAssetBundleDepends(std::string_view abName, StringArray& result) const;
    // The name of bundle `index` when the record map holds `assetName` exactly as given (no lower-casing).
    bool GetAssetBundleName(std::string_view assetName, int index, std::string& result) const;

    // Adds under the lower-cased name; false, keeping the first record, when the name is present.
    bool AddAssetData(std::shared_ptr<AssetData> data);
    // The bundle's index: its existing record's, or a new bundle with its bundle record; -1 for no name.
    int AddAssetBundleMsg(const std::string& name, const StringArray& depends);
    SerializeData GetSerializeData() const;
    // Writes the package to "<outFolder><key>/asset_bindle_config.bin" and logs the outcome.
    void Save(const std::string& outFolder) const;
    // Empties the bundle list and the record map.
    void Reset();

private:
    void SetSerizlizeData(const SerializeData& data);

    std::string m_Key;
    std::vector<std::shared_ptr<ABUnit>> m_ABUnitList;
    std::unique_ptr<AssetDataMap> m_AssetDataMap;
    std::string m_FolderPath;
};

} // namespace Vantrel
