/*
 * Loads assets from the engine's built-in resources folder, either at once or through a posted
 * task whose routine waits for an engine request. Both ways hand the result to TakeLoadedAsset.
 */
#include "services/resources/ResourcesRes.h"

#include "engine/assets/Resources.h"

namespace Vantrel {

std::shared_ptr<ResourcesRes> ResourcesRes::Allocate(const std::string& name) {
    std::shared_ptr<ResourcesRes> res = ObjectPool<ResourcesRes>::S().Allocate();
    res->m_AssetName = name;
    return res;
}

// Cuts by length without checking the prefix: "Resources/Config/SDKConfig" gives
// "Config/SDKConfig", and a name of 10 characters or fewer gives an empty path.
std::string ResourcesRes::Name2Path(const std::string& name) {
    constexpr std::size_t prefix = std::char_traits<char>::length(PREFIX_KEY);
    return name.size() > prefix ? name.substr(prefix) : std::string();
}

bool ResourcesRes::LoadSync() {
    if (!CheckLoadAble() || m_AssetName.empty()) return false;
    m_ResState = ResState::Loading;
    return TakeLoadedAsset(Engine::Resources::Load(Name2Path(m_AssetName)));
}

void ResourcesRes::LoadAsync() {
    if (!CheckLoadAble() || m_AssetName.empty()) return;
    PostLoadTask();
}

Engine::Routine ResourcesRes::StartIEnumeratorTask(std::function<void()> finishCallback) {
    return LoadRoutine(SharedAs<ResourcesRes>(), std::move(finishCallback));
}

// Static with self passed by value, so the coroutine frame keeps the resource alive while it is
// suspended.
Engine::Routine ResourcesRes::LoadRoutine(std::shared_ptr<ResourcesRes> self, std::function<void()> finish) {
    // All holders may have let go before the queued task got its turn, so nothing is loaded. The
    // finish callback must still run, because the task queue moves on from it.
    if (self->refCount() <= 0) {
        self->OnResLoadFailed();
        self->SweepWhenUnused();
        if (finish) finish();
        co_return;
    }
    std::shared_ptr<Engine::AssetLoadRequest> request =
        Engine::Resources::LoadAsync(Name2Path(self->m_AssetName));
    // Kept only during the wait, for CalculateProgress to read.
    self->m_ResourceRequest = request;
    co_await request;
    self->m_ResourceRequest.reset();
    self->TakeLoadedAsset(request->isDone() ? request->asset() : nullptr);
    self->SweepWhenUnused();
    if (finish) finish();
}

float ResourcesRes::CalculateProgress() const {
    return m_ResourceRequest ? m_ResourceRequest->progress() : 0.0f;
}

void ResourcesRes::Recycle2Cache() {
    ObjectPool<ResourcesRes>::S().Recycle(SharedAs<ResourcesRes>());
}

} // namespace Vantrel
