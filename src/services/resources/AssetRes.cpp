/*
 * Loads one asset out of the bundle that the asset table names as its owner. Allocate resolves the
 * bundle's name once, and each load looks that bundle up by name and needs it to be loaded
 * already. LoadSync does all the work in the call, while LoadAsync only checks and posts a task,
 * leaving the load to LoadRoutine. Both ways raise the bundle's reference count around the
 * engine's load and lower it afterwards.
 */
#include "services/resources/AssetRes.h"

#include "core/log/Log.h"
#include "services/resources/AssetBundleRes.h"
#include "services/resources/AssetDataTable.h"
#include "services/resources/ResComponent.h"

namespace Vantrel {

std::shared_ptr<AssetRes> AssetRes::Allocate(const std::string& name) {
    std::shared_ptr<AssetRes> res = ObjectPool<AssetRes>::S().Allocate();
    res->m_AssetName = name;
    // The name must be set first, since the table lookup uses it.
    res->SetOwnerBundle();
    return res;
}

void AssetRes::SetOwnerBundle() {
    // Cleared before the lookup, so a name the table does not know ends with no bundle.
    m_AssetBundleArray.clear();
    const std::shared_ptr<AssetData> record = AssetDataTable::S().GetAssetData(m_AssetName);
    if (!record) return;
    if (std::optional<std::string> bundle =
            AssetDataTable::S().GetAssetBundleName(record->AssetName(), record->AssetBundleIndex()))
        m_AssetBundleArray.push_back(std::move(*bundle));
}

std::optional<std::string> AssetRes::assetBundleName() const {
    if (m_AssetBundleArray.empty()) return std::nullopt;
    return m_AssetBundleArray.front();
}

std::shared_ptr<AssetBundleRes> AssetRes::LoadedBundle() const {
    const std::optional<std::string> bundleName = assetBundleName();
    if (!bundleName) {
        Log::W("{0} has no bundle in the asset table", m_AssetName);
        return nullptr;
    }
    // A resource of that name that is not an AssetBundleRes becomes null in the cast and counts as
    // not loaded.
    const auto bundle =
        ResComponent::S
            ? std::dynamic_pointer_cast<AssetBundleRes>(ResComponent::S->GetRes(*bundleName, false))
            : nullptr;
    if (!bundle || !bundle->assetBundle()) {
        Log::W("{0} cannot load: its bundle {1} is not loaded", m_AssetName, *bundleName);
        return nullptr;
    }
    return bundle;
}

// Calls with true and false must come in pairs, or the bundle's count stays off by one. A bundle
// that is not registered is skipped.
void AssetRes::HoldDepends(bool hold) const {
    if (ResComponent::S == nullptr) return;
    for (const std::string& name : m_AssetBundleArray) {
        const std::shared_ptr<IRes> depend = ResComponent::S->GetRes(name, false);
        if (!depend) continue;
        if (hold)
            depend->AddRef();
        else
            depend->SubRef();
    }
}

bool AssetRes::LoadSync() {
    if (!CheckLoadAble()) return false;
    const std::shared_ptr<AssetBundleRes> bundle = LoadedBundle();
    if (!bundle) {
        OnResLoadFailed();
        return false;
    }
    m_ResState = ResState::Loading;
    HoldDepends(true);
    Engine::AssetPtr asset = bundle->assetBundle()->LoadAsset(m_AssetName);
    HoldDepends(false);
    return TakeLoadedAsset(std::move(asset));
}

void AssetRes::LoadAsync() {
    if (!CheckLoadAble()) return;
    // Only the name is needed at this point; whether the bundle is loaded is tested when
    // LoadRoutine runs.
    if (!assetBundleName()) {
        Log::W("{0} has no bundle in the asset table", m_AssetName);
        OnResLoadFailed();
        return;
    }
    PostLoadTask();
}

Engine::Routine AssetRes::StartIEnumeratorTask(std::function<void()> finishCallback) {
    return LoadRoutine(SharedAs<AssetRes>(), std::move(finishCallback));
}

// Static, with the owner passed by value: the coroutine frame then holds a shared pointer and
// keeps the object alive while suspended, which a plain this would not.
Engine::Routine AssetRes::LoadRoutine(std::shared_ptr<AssetRes> self, std::function<void()> finish) {
    // A resource released before its task started is treated as a failure without looking for the
    // bundle.
    const std::shared_ptr<AssetBundleRes> bundle = self->refCount() > 0 ? self->LoadedBundle() : nullptr;
    if (!bundle) {
        self->OnResLoadFailed();
        self->SweepWhenUnused();
        if (finish) finish();
        co_return;
    }
    self->HoldDepends(true);
    std::shared_ptr<Engine::AssetLoadRequest> request =
        bundle->assetBundle()->LoadAssetAsync(self->m_AssetName);
    // The member serves CalculateProgress; the local copy keeps the request in the frame for the
    // code after the wait.
    self->m_AssetBundleRequest = request;
    co_await request;
    self->m_AssetBundleRequest.reset();
    self->HoldDepends(false);
    // The count is tested again because the last user may have let go during the wait; a null
    // asset is passed on then.
    if (!self->TakeLoadedAsset(self->refCount() > 0 && request->isDone() ? request->asset() : nullptr))
        self->SweepWhenUnused();
    if (finish) finish();
}

float AssetRes::CalculateProgress() const {
    return m_AssetBundleRequest ? m_AssetBundleRequest->progress() : 0.0f;
}

void AssetRes::OnCacheReset() {
    Res::OnCacheReset();
    m_AssetBundleArray.clear();
}

void AssetRes::Recycle2Cache() {
    ObjectPool<AssetRes>::S().Recycle(SharedAs<AssetRes>());
}

} // namespace Vantrel
