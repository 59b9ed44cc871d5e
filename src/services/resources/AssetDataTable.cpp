/*
 * Keeps two separate package lists: the active one, filled from files and asked by the content
 * lookups, and the export one, filled from bundle names and written by Save. Nothing moves between
 * them, so GetABUnit does not see packages read from files and GetAssetData does not see packages
 * built for export. Lookups walk their list backwards, so a later package answers first when two
 * hold the same name.
 */
#include "services/resources/AssetDataTable.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "services/file/FileMgr.h"
#include "services/file/PathHelper.h"
#include "services/resources/UtilitySerializeBinary.h"

#include <algorithm>

namespace Vantrel {

void AssetDataTable::Reset() {
    for (auto it = m_AssetDataPackageList.rbegin(); it != m_AssetDataPackageList.rend(); ++it)
        (*it)->Reset();
    // The list owns its packages, so pointers and references handed out by AddAssetBundleMsg and
    // CheckAssetDataPackage end here.
    m_AssetDataPackageList.clear();
    m_ActiveAssetDataPackageList.clear();
}

void AssetDataTable::LoadPackageFromFile(const std::string& path) {
    if (path.empty()) return;
    const std::any root = Utility::Serialize::DeserializeBinary(FileMgr::S().OpenReadStream(path));
    // The pointer form of any_cast gives null instead of throwing, for an empty root as well as
    // for one of another type. The pointer refers into root, which must outlive its use.
    const auto* data = std::any_cast<AssetDataPackage::SerializeData>(&root);
    if (data == nullptr) return;
    if (!data->mAbUnitArray) {
        Log::E("Asset table {0} has no bundle list; skipped", path);
        return;
    }
    auto package = std::make_unique<AssetDataPackage>(*data, path);
    const bool loaded = std::any_of(m_ActiveAssetDataPackageList.begin(), m_ActiveAssetDataPackageList.end(),
                                    [&](const auto& p) { return p->key() == package->key(); });
    // The first file of a key wins; a later package with that key is destroyed on return.
    if (!loaded) m_ActiveAssetDataPackageList.push_back(std::move(package));
}

std::shared_ptr<AssetData> AssetDataTable::GetAssetData(std::string_view assetName) const {
    for (auto it = m_ActiveAssetDataPackageList.rbegin(); it != m_ActiveAssetDataPackageList.rend(); ++it)
        if (std::shared_ptr<AssetData> record = (*it)->GetAssetData(assetName)) return record;
    return nullptr;
}

std::optional<std::string> AssetDataTable::GetAssetBundleName(std::string_view assetName, int index) const {
    std::string name;
    for (auto it = m_ActiveAssetDataPackageList.rbegin(); it != m_ActiveAssetDataPackageList.rend(); ++it)
        if ((*it)->GetAssetBundleName(assetName, index, name)) return name;
    return std::nullopt;
}

StringArray AssetDataTable::GetAllDependenciesByUrl(const std::string& url) const {
    const std::string abName = PathHelper::AssetBundlePath2ABName(url);
    StringArray depends;
    // The first package that knows the bundle ends the walk even if its dependency list is none,
    // so earlier packages are not asked then.
    for (auto it = m_ActiveAssetDataPackageList.rbegin(); it != m_ActiveAssetDataPackageList.rend(); ++it)
        if ((*it)->GetAssetBundleDepends(abName, depends)) return depends;
    return std::nullopt;
}

int AssetDataTable::AddAssetBundleMsg(const std::string& name, const StringArray& depends,
                                      AssetDataPackage*& package) {
    package = nullptr;
    if (name.empty()) return -1;
    const std::optional<std::string> key = GetPackageKeyByABName(name);
    if (!key || key->empty()) return -1;
    package = &CheckAssetDataPackage(*key);
    return package->AddAssetBundleMsg(name, depends);
}

std::optional<std::string> AssetDataTable::GetPackageKeyByABName(const std::string& name) {
    const size_t slash = name.find('/');
    if (slash == std::string::npos) return name;
    const std::string first = name.substr(0, slash);
    const size_t mark = name.find("i18res");
    if (mark == std::string::npos) return first;
    // Skips "i18res" and the slash after it: in "ui/i18res/en/panel" the mark is at 3, the
    // language runs from 10 up to 12, and the key becomes "ui-i18res-[en]".
    const size_t languageStart = mark + 7;
    if (languageStart > name.size()) return std::nullopt;
    const size_t languageEnd = name.find('/', languageStart);
    // The language segment must be closed by a slash. "ui/i18res/en" has no key, and
    // AddAssetBundleMsg then returns -1.
    if (languageEnd == std::string::npos) return std::nullopt;
    return Format("{0}-i18res-{1}", first,
                  Format("[{0}]", name.substr(languageStart, languageEnd - languageStart)));
}

AssetDataPackage& AssetDataTable::CheckAssetDataPackage(const std::string& key) {
    for (auto it = m_AssetDataPackageList.rbegin(); it != m_AssetDataPackageList.rend(); ++it)
        if ((*it)->key() == key) return **it;
    // The vector holds pointers, so the returned reference survives later additions to the list.
    return *m_AssetDataPackageList.emplace_back(std::make_unique<AssetDataPackage>(key));
}

void AssetDataTable::Save(const std::string& outPath) const {
    for (const auto& package : m_AssetDataPackageList)
        package->Save(outPath);
}

std::shared_ptr<AssetDataPackage::ABUnit> AssetDataTable::GetABUnit(const std::string& name) const {
    for (auto it = m_AssetDataPackageList.rbegin(); it != m_AssetDataPackageList.rend(); ++it)
        if (auto unit = (*it)->GetABUnit(name)) return unit;
    return nullptr;
}

} // namespace Vantrel
