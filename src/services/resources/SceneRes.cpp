/*
 * Makes scene resources and marks them ready when their owner bundle is loaded, or failed when it
 * is not.
 */
#include "services/resources/SceneRes.h"

#include "services/resources/AssetBundleRes.h"

namespace Vantrel {

std::shared_ptr<SceneRes> SceneRes::Allocate(const std::string& name) {
    std::shared_ptr<SceneRes> res = ObjectPool<SceneRes>::S().Allocate();
    res->m_AssetName = name;
    res->SetOwnerBundle();
    return res;
}

bool SceneRes::LoadSync() {
    if (!CheckLoadAble()) return false;
    if (!LoadedBundle()) {
        OnResLoadFailed();
        return false;
    }
    SetState(ResState::Ready);
    return true;
}

// Completes within the call, so a loader's queue walk must expect the result before this returns.
void SceneRes::LoadAsync() {
    LoadSync();
}

void SceneRes::Recycle2Cache() {
    ObjectPool<SceneRes>::S().Recycle(SharedAs<SceneRes>());
}

} // namespace Vantrel
