#include "services/resources/ResourcesRes.h"

#include "engine/assets/Resources.h"
#include "services/resources/ResComponent.h"

namespace Vantrel {

std::shared_ptr<ResourcesRes> ResourcesRes::Allocate(const std::string& name) {
    std::shared_ptr<ResourcesRes> res = ObjectPool<ResourcesRes>::S().Allocate();
    res->m_AssetName = name;
    return res;
}

std::string ResourcesRes::Name2Path(const std::string& name) {
    constexpr std::size_t prefix = std::char_traits<char>::length(PREFIX_KEY);
    return name.size() > prefix ? name.substr(prefix) : std::string();
}

bool ResourcesRes::LoadSync() {
    if (!CheckLoadAble() || m_AssetName.empty()) return false;
    m_ResState = ResState::Loading;
    Engine::AssetPtr asset = Engine::Resources::Load(Name2Path(m_AssetName));
    if (!asset) {
        OnResLoadFailed();
        return false;
    }
    m_Asset = std::move(asset);
    SetState(ResState::Ready);
    return true;
}

void ResourcesRes::LoadAsync() {
    if (!CheckLoadAble() || m_AssetName.empty()) return;
    m_ResState = ResState::Loading;
    if (ResComponent::S == nullptr) {
        OnResLoadFailed();
        return;
    }
    ResComponent::S->PostIEnumeratorTask(SharedAs<ResourcesRes>());
}

Engine::Routine ResourcesRes::StartIEnumeratorTask(std::function<void()> finishCallback) {
    return LoadRoutine(SharedAs<ResourcesRes>(), std::move(finishCallback));
}

Engine::Routine ResourcesRes::LoadRoutine(std::shared_ptr<ResourcesRes> self, std::function<void()> finish) {
    if (self->refCount() <= 0) {
        self->OnResLoadFailed();
        self->SweepWhenUnused();
        if (finish) finish();
        co_return;
    }
    std::shared_ptr<Engine::AssetLoadRequest> request =
        Engine::Resources::LoadAsync(Name2Path(self->m_AssetName));
    self->m_ResourceRequest = request;
    co_await request;
    self->m_ResourceRequest.reset();
    if (request->isDone() && request->asset()) {
        self->m_Asset = request->asset();
        self->SetState(ResState::Ready);
    } else {
        self->OnResLoadFailed();
    }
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
