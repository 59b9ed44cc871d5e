/*
 * Ties one package's bundles and records together by position: a record's bundle index is an
 * offset into the bundle vector, so that vector only grows at its end until Reset empties it.
 * Lookups go from the lower-cased name to the record, then through its index to the bundle. The
 * record map pointer is null after loading data that has no record array, and the code that uses
 * the map tests for that or makes one first.
 */
#include "services/resources/AssetDataPackage.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "engine/assets/AssetName.h"
#include "services/file/ProjectPathConfig.h"
#include "services/resources/UtilitySerializeBinary.h"

namespace Vantrel {

AssetDataPackage::AssetDataPackage(std::string key)
    : m_Key(std::move(key)), m_AssetDataMap(std::make_unique<AssetDataMap>()) {
}

AssetDataPackage::AssetDataPackage(const SerializeData& data, std::string path)
    : m_FolderPath(std::move(path)) {
    SetSerizlizeData(data);
}

// An absent bundle array becomes an empty list, but an absent record array leaves the map null,
// which GetSerializeData turns back into an absent array.
void AssetDataPackage::SetSerizlizeData(const SerializeData& data) {
    m_Key = data.mKey;
    m_ABUnitList = data.mAbUnitArray.value_or(std::vector<std::shared_ptr<ABUnit>>{});
    m_AssetDataMap.reset();
    if (!data.mAssetDataArray) return;
    m_AssetDataMap = std::make_unique<AssetDataMap>();
    // AddAssetData drops null records. Null bundles stay in the list, because removing one would
    // shift the bundles behind it away from their indexes.
    for (const std::shared_ptr<AssetData>& record : *data.mAssetDataArray)
        AddAssetData(record);
}

std::shared_ptr<AssetData> AssetDataPackage::GetAssetData(std::string_view name) const {
    if (!m_AssetDataMap) return nullptr;
    const auto found = m_AssetDataMap->find(Engine::ToLowerAscii(name));
    return found == m_AssetDataMap->end() ? nullptr : found->second;
}

std::shared_ptr<AssetData> AssetDataPackage::CheckAssetData(std::string_view name) const {
    return GetAssetData(name);
}

std::shared_ptr<AssetDataPackage::ABUnit> AssetDataPackage::GetABUnit(std::string_view assetName) const {
    const std::shared_ptr<AssetData> record = GetAssetData(assetName);
    if (!record) return nullptr;
    const std::int32_t index = record->AssetBundleIndex();
    // With three bundles, 0 to 2 pass while -1 and 3 give null. A slot inside the range may hold
    // null as well.
    if (index < 0 || static_cast<std::size_t>(index) >= m_ABUnitList.size()) return nullptr;
    return m_ABUnitList[static_cast<std::size_t>(index)];
}

// True with an empty result means the bundle is known and needs no others. On false the result is
// left untouched.
bool AssetDataPackage::GetAssetBundleDepends(std::string_view abName, StringArray& result) const {
    const std::shared_ptr<ABUnit> unit = GetABUnit(abName);
    if (!unit) return false;
    result = unit->abDepends;
    return true;
}

bool AssetDataPackage::GetAssetBundleName(std::string_view assetName, int index, std::string& result) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_ABUnitList.size() || !m_AssetDataMap) return false;
    // The record only has to exist; its own bundle index is not compared with the index passed in.
    if (!m_AssetDataMap->contains(std::string(assetName))) return false;
    const std::shared_ptr<ABUnit>& unit = m_ABUnitList[static_cast<std::size_t>(index)];
    if (!unit) return false;
    result = unit->abName;
    return true;
}

bool AssetDataPackage::AddAssetData(std::shared_ptr<AssetData> data) {
    if (!data || !m_AssetDataMap) return false;
    return m_AssetDataMap->emplace(Engine::ToLowerAscii(data->AssetName()), std::move(data)).second;
}

int AssetDataPackage::AddAssetBundleMsg(const std::string& name, const StringArray& depends) {
    if (name.empty()) return -1;
    // A package loaded without records has no map yet, and AddAssetData would refuse the bundle
    // record without one.
    if (!m_AssetDataMap) m_AssetDataMap = std::make_unique<AssetDataMap>();
    // A known name keeps its index, and the dependencies passed this time are ignored.
    if (const std::shared_ptr<AssetData> existing = GetAssetData(name)) return existing->AssetBundleIndex();
    m_ABUnitList.push_back(std::make_shared<ABUnit>(name, depends));
    // Taken after the push, so with two bundles already listed the new one gets index 2.
    const int index = static_cast<int>(m_ABUnitList.size()) - 1;
    AddAssetData(std::make_shared<AssetData>(name, std::int16_t{0}, index, std::nullopt));
    return index;
}

AssetDataPackage::SerializeData AssetDataPackage::GetSerializeData() const {
    SerializeData data;
    data.mKey = m_Key;
    // Only the pointer vector is copied; the bundles and records stay shared with this package.
    data.mAbUnitArray = m_ABUnitList;
    if (m_AssetDataMap) {
        std::vector<std::shared_ptr<AssetData>> records;
        records.reserve(m_AssetDataMap->size());
        for (const auto& [name, record] : *m_AssetDataMap)
            records.push_back(record);
        data.mAssetDataArray = std::move(records);
    }
    return data;
}

void AssetDataPackage::Save(const std::string& outFolder) const {
    const SerializeData data = GetSerializeData();
    // Nothing is put between folder and key, so outFolder must bring its own separator: "out/" and
    // "ui" lead to "out/ui/".
    const std::string path = Format("{0}{1}/{2}", outFolder, m_Key, ProjectPathConfig::abConfigfileName());
    if (Utility::Serialize::SerializeBinary(path, &data))
        Log::I("Success Save AssetDataTable:" + path);
    else
        Log::I("Failed Save AssetDataTable:" + path);
}

void AssetDataPackage::Reset() {
    m_ABUnitList.clear();
    if (m_AssetDataMap) m_AssetDataMap->clear();
}

} // namespace Vantrel
