/*
 * Creates resource objects by asking two sources in a fixed order. A name with an asset table
 * record goes by that record alone, and the prefix creators are tried only for names the table
 * does not hold. Prefixes are tested in the order they were registered, and the first match
 * decides.
 */
#include "services/resources/ResFactory.h"

#include "services/resources/AssetBundleRes.h"
#include "services/resources/AssetDataTable.h"
#include "services/resources/AssetRes.h"
#include "services/resources/ResLoadType.h"
#include "services/resources/ResLoader.h"
#include "services/resources/ResourcesRes.h"
#include "services/resources/SceneRes.h"

namespace Vantrel {

const ResFactory::AssetResCreatorWrap ResFactory::s_AssetResCreatorWrap;

bool ResFactory::AssetResCreatorWrap::CheckResType(const std::string& name) const {
    return AssetDataTable::S().GetAssetData(name) != nullptr;
}

// Looks the record up again, so a call without CheckResType before it still gets null for an
// unknown name. Types without a case, such as Internal (3), also give null, and Create then
// returns that null without trying the prefixes.
std::shared_ptr<IRes> ResFactory::AssetResCreatorWrap::CreateRes(const std::string& name) const {
    const std::shared_ptr<AssetData> record = AssetDataTable::S().GetAssetData(name);
    if (!record) return nullptr;
    switch (record->AssetType()) {
    case ResLoadType::AssetBundle:
        return AssetBundleRes::Allocate(name);
    case ResLoadType::ABAsset:
        return AssetRes::Allocate(name);
    case ResLoadType::ABScene:
        return SceneRes::Allocate(name);
    default:
        return nullptr;
    }
}

ResFactory::ResFactory() {
    ObjectPool<ResLoader>::S().setMaxCacheCount(0);
    ObjectPool<AssetBundleRes>::S().setMaxCacheCount(kAssetBundleResCap);
    ObjectPool<AssetRes>::S().setMaxCacheCount(kAssetResCap);
    ObjectPool<ResourcesRes>::S().setMaxCacheCount(kResourcesResCap);
    ObjectPool<SceneRes>::S().setMaxCacheCount(0);
    RegisterResCreate(ResourcesRes::PREFIX_KEY, [](const std::string& name) -> std::shared_ptr<IRes> {
        return ResourcesRes::Allocate(name);
    });
}

// An empty key would match every name and hide all creators after it.
void ResFactory::RegisterResCreate(const std::string& key, ResCreator creator) {
    if (key.empty() || !creator) return;
    m_CreatorList.push_back(std::make_unique<ResCreatorWrap>(key, std::move(creator)));
}

std::shared_ptr<IRes> ResFactory::Create(const std::string&, std::int16_t) const {
    return nullptr;
}

std::shared_ptr<IRes> ResFactory::Create(const std::string& name) const {
    if (s_AssetResCreatorWrap.CheckResType(name)) return s_AssetResCreatorWrap.CreateRes(name);
    for (const auto& creator : m_CreatorList)
        if (creator->CheckResType(name)) return creator->CreateRes(name);
    return nullptr;
}

} // namespace Vantrel
