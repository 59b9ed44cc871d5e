/*
 * Drives a resource through Waiting, Loading and Ready and passes each load result to its
 * listeners. PostLoadTask enters Loading and hands the object to ResComponent as a task;
 * TakeLoadedAsset ends the load in Ready, or in Waiting when the asset is null. Releasing drops
 * the asset and returns to Waiting, but is refused during a load. Listeners run inside these
 * calls, so the new state is stored before they hear of it.
 */
#include "services/resources/Res.h"

#include "engine/App.h"
#include "engine/assets/Resources.h"
#include "services/resources/ResComponent.h"

#include <algorithm>

namespace Vantrel {

void Res::SetState(ResState value) {
    m_ResState = value;
    if (value == ResState::Ready) NotifyResLoadDoneEvent(true);
}

float Res::Progress() const {
    switch (m_ResState) {
    case ResState::Loading:
        return CalculateProgress();
    case ResState::Ready:
        return 1.0f;
    default:
        return 0.0f;
    }
}

void Res::RegisteOnResLoadDoneEvent(ResListener listener) {
    if (!listener) return;
    if (m_ResState == ResState::Ready) {
        listener(true, this);
        return;
    }
    m_OnResLoadDoneEvent.push_back(std::move(listener));
}

void Res::UnRegisteOnResLoadDoneEvent(const ResListener& listener) {
    std::erase(m_OnResLoadDoneEvent, listener);
    // During a notification the slot is blanked, not erased, so the indexes of the loop in
    // NotifyResLoadDoneEvent stay valid and the loop skips it.
    if (m_Notifying != nullptr)
        for (ResListener& pending : *m_Notifying)
            if (pending == listener) pending = ResListener();
}

void Res::NotifyResLoadDoneEvent(bool result) {
    // Moving the list out limits each registration to one result: a listener that registers again
    // after a failure lands in the fresh member list and waits for the next load.
    std::vector<ResListener> listeners = std::move(m_OnResLoadDoneEvent);
    m_OnResLoadDoneEvent.clear();
    std::vector<ResListener>* outer = std::exchange(m_Notifying, &listeners);
    struct Restore {
        Res& res;
        std::vector<ResListener>* outer;
        ~Restore() { res.m_Notifying = outer; }
    } restore{*this, outer};
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        if (!listeners[i]) continue;
        // A copy, because a listener that unregisters itself blanks its slot while it is still
        // running.
        const ResListener listener = listeners[i];
        listener(result, this);
    }
}

bool Res::IsDependResLoadFinish() const {
    const std::vector<std::string> depends = GetDependResList();
    if (depends.empty()) return true;
    if (ResComponent::S == nullptr) return false;
    // Passing false means a missing dependency is not created here; it just counts as not loaded.
    return std::all_of(depends.begin(), depends.end(), [](const std::string& name) {
        const std::shared_ptr<IRes> res = ResComponent::S->GetRes(name, false);
        return res && res->State() == ResState::Ready;
    });
}

bool Res::ReleaseRes() {
    switch (m_ResState) {
    case ResState::Loading:
        return false;
    case ResState::Ready:
        OnReleaseRes();
        m_OnResLoadDoneEvent.clear();
        m_ResState = ResState::Waiting;
        return true;
    default:
        return true;
    }
}

void Res::OnReleaseRes() {
    if (!m_Asset) return;
    if (Engine::App::Instance() != nullptr)
        Engine::Resources::UnloadAsset(m_Asset);
    else if (!m_Asset->isTemplate())
        m_Asset->Unload(); // the App and its resource cache are gone already
    m_Asset.reset();
}

void Res::OnZeroRef() {
    if (m_ResState != ResState::Loading) ReleaseRes();
}

void Res::OnResLoadFailed() {
    m_ResState = ResState::Waiting;
    NotifyResLoadDoneEvent(false);
}

bool Res::TakeLoadedAsset(Engine::AssetPtr asset) {
    if (!asset) {
        OnResLoadFailed();
        return false;
    }
    m_Asset = std::move(asset);
    SetState(ResState::Ready);
    return true;
}

void Res::PostLoadTask() {
    // Set before posting, since the service starts queued tasks within that call. The object must
    // already be owned by a shared_ptr, or shared_from_this throws.
    m_ResState = ResState::Loading;
    if (ResComponent::S == nullptr) {
        OnResLoadFailed();
        return;
    }
    ResComponent::S->PostIEnumeratorTask(shared_from_this());
}

void Res::SweepWhenUnused() const {
    if (refCount() <= 0 && ResComponent::S != nullptr) ResComponent::S->SetResMapDirty();
}

void Res::OnCacheReset() {
    m_AssetName.clear();
    m_OnResLoadDoneEvent.clear();
}

} // namespace Vantrel
