/*
 * Loads a bundle file, either at once or through a coroutine, and unloads it on release. Both ways
 * pass CheckLoadAble, enter Loading and end in Ready with the bundle held in m_Asset, or in
 * OnResLoadFailed. LoadAsync only queues the object with ResComponent; the file is opened later,
 * when the routine from StartIEnumeratorTask runs. Objects come from a pool and go back to it, so
 * per-use state is cleared in OnCacheReset.
 */
#include "services/resources/AssetBundleRes.h"

#include "services/file/ProjectPathConfig.h"
#include "services/resources/AssetDataTable.h"
#include "services/resources/ResComponent.h"

namespace Vantrel {

std::shared_ptr<AssetBundleRes> AssetBundleRes::Allocate(const std::string& name) {
    std::shared_ptr<AssetBundleRes> res = ObjectPool<AssetBundleRes>::S().Allocate();
    res->m_AssetName = name;
    // The name is both the key in the asset table and the path below the export root; a bundle the
    // table does not know gets an empty list.
    res->m_DependResList =
        AssetDataTable::S().GetAllDependenciesByUrl(name).value_or(std::vector<std::string>{});
    return res;
}

std::shared_ptr<Engine::AssetBundle> AssetBundleRes::assetBundle() const {
    return m_Asset ? m_Asset->As<Engine::AssetBundle>() : nullptr;
}

bool AssetBundleRes::UnloadImage(bool flag) {
    if (!assetBundle()) return false;
    // Only remembered here; OnReleaseRes passes it to Unload.
    m_UnloadFlag = flag;
    return true;
}

std::string AssetBundleRes::FilePath() const {
    return ProjectPathConfig::absExportRootFolder() + m_AssetName;
}

void AssetBundleRes::Store(std::shared_ptr<Engine::AssetBundle> bundle) {
    m_Asset = std::make_shared<Engine::Holder<Engine::AssetBundle>>(m_AssetName, std::move(bundle));
}

bool AssetBundleRes::LoadSync() {
    if (!CheckLoadAble()) return false;
    m_ResState = ResState::Loading;
    // Each load starts from true again, so a false set through UnloadImage does not carry over to
    // the next bundle.
    m_UnloadFlag = true;
    std::shared_ptr<Engine::AssetBundle> bundle = Engine::AssetBundle::LoadFromFile(FilePath());
    if (!bundle) {
        OnResLoadFailed();
        return false;
    }
    Store(std::move(bundle));
    SetState(ResState::Ready);
    return true;
}

void AssetBundleRes::LoadAsync() {
    if (!CheckLoadAble()) return;
    m_ResState = ResState::Loading;
    // Without the component nothing could run the routine, so the load fails now instead of
    // staying in Loading.
    if (ResComponent::S == nullptr) {
        OnResLoadFailed();
        return;
    }
    ResComponent::S->PostIEnumeratorTask(SharedAs<AssetBundleRes>());
}

Engine::Routine AssetBundleRes::StartIEnumeratorTask(std::function<void()> finishCallback) {
    return LoadRoutine(SharedAs<AssetBundleRes>(), std::move(finishCallback));
}

// `self` is taken by value, so the coroutine's own reference keeps the object alive while it is
// suspended. `finish` is called on each path, failure included, after the state is settled.
Engine::Routine AssetBundleRes::LoadRoutine(std::shared_ptr<AssetBundleRes> self,
                                            std::function<void()> finish) {
    // The last user may have let go between the queueing and this start; the file is then not
    // opened at all.
    if (self->refCount() <= 0) {
        self->OnResLoadFailed();
        self->SweepWhenUnused();
        if (finish) finish();
        co_return;
    }
    std::shared_ptr<Engine::BundleLoadRequest> request =
        Engine::AssetBundle::LoadFromFileAsync(self->FilePath());
    // Held only while the load runs, for CalculateProgress, which reports 0 before and after it.
    self->m_AssetBundleCreateRequest = request;
    co_await request;
    self->m_AssetBundleCreateRequest.reset();
    if (request->isDone() && request->assetBundle()) {
        self->m_UnloadFlag = true;
        self->Store(request->assetBundle());
        self->SetState(ResState::Ready);
    } else {
        self->OnResLoadFailed();
    }
    // Checked again because users may also have let go during the wait.
    self->SweepWhenUnused();
    if (finish) finish();
}

float AssetBundleRes::CalculateProgress() const {
    return m_AssetBundleCreateRequest ? m_AssetBundleCreateRequest->progress() : 0.0f;
}

void AssetBundleRes::OnReleaseRes() {
    if (!m_Asset) return;
    // Must come before the reset, since assetBundle() reads the bundle out of m_Asset.
    if (const std::shared_ptr<Engine::AssetBundle> bundle = assetBundle()) bundle->Unload(m_UnloadFlag);
    m_Asset.reset();
}

void AssetBundleRes::Recycle2Cache() {
    ObjectPool<AssetBundleRes>::S().Recycle(SharedAs<AssetBundleRes>());
}

void AssetBundleRes::OnCacheReset() {
    Res::OnCacheReset();
    m_DependResList.clear();
    m_UnloadFlag = true;
}

} // namespace Vantrel
