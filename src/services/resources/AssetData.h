// AssetData: one record of the asset table: a named asset (or bundle), the index of its bundle in its
// package and its kind (ResLoadType: 0 bundle, 1 asset in a bundle, 2 scene in a bundle).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Vantrel {

class AssetData {
public:
    AssetData() = default;
    AssetData(std::string assetName, std::int16_t assetType, std::int32_t abIndex,
              std::optional<std::string> ownerBundleName)
        : m_AssetName(std::move(assetName)), m_OwnerBundleName(std::move(ownerBundleName)),
          m_ABIndex(abIndex), m_AssetType(assetType) {}

    const std::string& AssetName() const { return m_AssetName; }
    void SetAssetName(std::string value) { m_AssetName = std::move(value); }
    // None for bundle records.
    const std::optional<std::string>& OwnerBundleName() const { return m_OwnerBundleName; }
    void SetOwnerBundleName(std::optional<std::string> value) { m_OwnerBundleName = std::move(value); }
    std::int32_t AssetBundleIndex() const { return m_ABIndex; }
    void SetAssetBundleIndex(std::int32_t value) { m_ABIndex = value; }
    std::int16_t AssetType() const { return m_AssetType; }
    void SetAssetType(std::int16_t value) { m_AssetType = value; }

    // The owner bundle's name followed by the asset name; the asset name alone without an owner.
    std::string UUID() const {
        return m_OwnerBundleName && !m_OwnerBundleName->empty() ? *m_OwnerBundleName + m_AssetName
                                                                : m_AssetName;
    }

    friend bool operator==(const AssetData&, const AssetData&) = default;

private:
    std::string m_AssetName;
    std::optional<std::string> m_OwnerBundleName;
    std::int32_t m_ABIndex = 0;
    std::int16_t m_AssetType = 0;
};

} // namespace Vantrel
