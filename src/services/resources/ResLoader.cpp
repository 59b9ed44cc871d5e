/*
 * Queues resources with their dependencies and loads them either in one blocking drain or by
 * repeated walks over the queue. m_ResList owns the references, while m_WaitLoadList holds what
 * has not been started. m_LoadingCount covers queued resources plus those started by a walk and
 * not yet finished, so zero means the whole batch is over. Each finished load re-enters
 * DoLoadAsync, which starts whatever has become loadable.
 */
#include "services/resources/ResLoader.h"

#include "core/log/Log.h"
#include "services/resources/ResComponent.h"

#include <algorithm>
#include <set>

namespace Vantrel {

namespace {

std::string JoinPath(const std::vector<std::string>& path) {
    std::string text;
    for (const std::string& name : path)
        text += (text.empty() ? "" : " -> ") + name;
    return text;
}

} // namespace

std::shared_ptr<ResLoader> ResLoader::Allocate() {
    return ObjectPool<ResLoader>::S().Allocate();
}

ResLoader::~ResLoader() {
    ReleaseAllRes();
}

bool ResLoader::Add2Load(const std::string& name, ResListener listener, bool lastOrder) {
    if (name.empty()) return false;
    if (ResComponent::S == nullptr) {
        Log::E("ResLoader cannot load {0}: there is no ResComponent", name);
        return false;
    }
    // The cycle check must come first, because Add2LoadChecked recurses into dependencies before
    // it records the name as held and would never end on a loop.
    if (!FindHeld(name)) {
        std::vector<std::string> path;
        std::set<std::string> cleared;
        if (HasDependencyCycle(name, path, cleared)) {
            Log::E("ResLoader refused {0}: its bundle dependencies form a cycle {1}", name, JoinPath(path));
            // The check registered resources along the way that this loader took no reference on,
            // so a sweep is requested.
            ResComponent::S->SetResMapDirty();
            return false;
        }
    }
    return Add2LoadChecked(name, std::move(listener), lastOrder);
}

// Depth-first search in which path is the current chain. If A needs B and B needs A, path grows to
// A, B and then ends as A, B, A. Names that led to no loop go into cleared, so a shared dependency
// is walked once.
bool ResLoader::HasDependencyCycle(const std::string& name, std::vector<std::string>& path,
                                   std::set<std::string>& cleared) const {
    if (std::find(path.begin(), path.end(), name) != path.end()) {
        path.push_back(name);
        return true;
    }
    if (cleared.contains(name)) return false;
    const std::shared_ptr<IRes> res = ResComponent::S->GetRes(name, true);
    if (!res) return false;
    path.push_back(name);
    for (const std::string& depend : res->GetDependResList())
        if (HasDependencyCycle(depend, path, cleared)) return true;
    path.pop_back();
    cleared.insert(name);
    return false;
}

void ResLoader::Add2Load(const std::vector<std::string>& names) {
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        Add2Load(*name);
}

void ResLoader::Add2Load(std::span<const std::string> names) {
    for (const std::string& name : names)
        Add2Load(name);
}

bool ResLoader::Add2LoadChecked(const std::string& name, ResListener listener, bool lastOrder) {
    if (name.empty()) return false;
    // A resource already held only gains the listener; its reference count and queue place stay as
    // they are.
    if (const std::shared_ptr<IRes> held = FindHeld(name)) {
        held->RegisteOnResLoadDoneEvent(std::move(listener));
        return true;
    }
    const std::shared_ptr<IRes> res = ResComponent::S->GetRes(name, true);
    if (!res) return false;
    res->RegisteOnResLoadDoneEvent(std::move(listener));
    // Dependencies are appended before the name itself: if A needs B and B needs C, an empty queue
    // becomes C, B, A.
    for (const std::string& depend : res->GetDependResList())
        Add2LoadChecked(depend, {}, true);
    // One reference per resource matches the single SubRef in ReleaseAllRes.
    if (std::find(m_ResList.begin(), m_ResList.end(), res) == m_ResList.end()) {
        res->AddRef();
        m_ResList.push_back(res);
        if (res->State() != ResState::Ready) {
            ++m_LoadingCount;
            if (lastOrder)
                m_WaitLoadList.push_back(res);
            else
                m_WaitLoadList.push_front(res);
        }
    }
    return true;
}

std::shared_ptr<IRes> ResLoader::FindHeld(const std::string& name) const {
    for (auto it = m_ResList.rbegin(); it != m_ResList.rend(); ++it)
        if ((*it)->AssetName() == name) return *it;
    return nullptr;
}

Engine::AssetPtr ResLoader::LoadSync(const std::string& name) {
    Add2Load(name, {}, true);
    while (!m_WaitLoadList.empty()) {
        const std::shared_ptr<IRes> res = m_WaitLoadList.front();
        m_WaitLoadList.pop_front();
        // Tells a walk further up the call stack that its list iterator may now be invalid.
        ++m_Generation;
        --m_LoadingCount;
        res->LoadSync();
    }
    if (ResComponent::S == nullptr) return nullptr;
    // Asks the registry because a resource that was already loaded never entered the queue.
    const std::shared_ptr<IRes> res = ResComponent::S->GetRes(name, false);
    return res ? res->Asset() : nullptr;
}

void ResLoader::LoadAsync(std::function<void()> listener) {
    m_Listener = std::move(listener);
    DoLoadAsync();
}

// A load may finish inside WalkWaitList and call back here; that call only requests another pass.
// Say A needs B and B finishes later: the first walk starts B and returns with a count of 2. B's
// end lowers it to 1 and walks again; if A finishes within its own LoadAsync, the count is 0 and
// the loop calls the listener.
void ResLoader::DoLoadAsync() {
    if (m_Walking) {
        m_WalkAgain = true;
        return;
    }
    for (;;) {
        if (m_LoadingCount <= 0) {
            // Emptied before the call, so the listener can start a new LoadAsync with its own
            // listener.
            const std::function<void()> listener = std::exchange(m_Listener, nullptr);
            if (listener) listener();
            return;
        }
        m_WalkAgain = false;
        WalkWaitList();
        if (!m_WalkAgain && m_LoadingCount > 0) return;
    }
}

void ResLoader::WalkWaitList() {
    m_Walking = true;
    const std::uint64_t generation = m_Generation;
    for (auto it = m_WaitLoadList.begin(); it != m_WaitLoadList.end();) {
        const std::shared_ptr<IRes> res = *it;
        // A resource with a failed dependency is started too, otherwise it would stay queued and
        // the batch would never end.
        if (!res->IsDependResLoadFinish() && !HasFailedDependency(*res)) {
            ++it;
            continue;
        }
        it = m_WaitLoadList.erase(it);
        // Something else may have loaded it since it was queued, so it is counted off here without
        // a finish callback.
        if (res->State() == ResState::Ready) {
            --m_LoadingCount;
            continue;
        }
        // Registered before the load starts, since the load can finish within the call.
        res->RegisteOnResLoadDoneEvent(ResListener::Of(this, &ResLoader::OnResLoadFinish));
        res->LoadAsync();
        // A listener ran LoadSync or ReleaseAllRes, so the iterator must not be used again.
        // Additions to the std::list leave iterators valid and need no such check.
        if (m_Generation != generation) {
            m_WalkAgain = true;
            break;
        }
    }
    m_Walking = false;
}

bool ResLoader::IsWaiting(const IRes& res) const {
    return std::any_of(m_WaitLoadList.begin(), m_WaitLoadList.end(),
                       [&](const std::shared_ptr<IRes>& queued) { return queued.get() == &res; });
}

bool ResLoader::HasFailedDependency(const IRes& res) const {
    if (ResComponent::S == nullptr) return true;
    for (const std::string& name : res.GetDependResList()) {
        const std::shared_ptr<IRes> depend = ResComponent::S->GetRes(name, false);
        // Waiting means either not started or failed; absence from the queue tells the second case
        // from the first.
        if (!depend || (depend->State() == ResState::Waiting && !IsWaiting(*depend))) return true;
    }
    return false;
}

void ResLoader::OnResLoadFinish(bool result, IRes* res) {
    --m_LoadingCount;
    DoLoadAsync();
}

// The loader's own state is cleared before any reference is dropped, and the list is moved to a
// local so that the loop does not depend on the member. Also runs from the destructor and on cache
// reset.
void ResLoader::ReleaseAllRes() {
    m_Listener = nullptr;
    m_LoadingCount = 0;
    m_WaitLoadList.clear();
    ++m_Generation;
    const std::vector<std::shared_ptr<IRes>> held = std::move(m_ResList);
    m_ResList.clear();
    // Compares equal to the listener registered in WalkWaitList, as owner and method are the same.
    // Without its removal, a late finish would lower the count of a reset loader or call a
    // destroyed one.
    const ResListener finish = ResListener::Of(this, &ResLoader::OnResLoadFinish);
    for (const std::shared_ptr<IRes>& res : held) {
        res->UnRegisteOnResLoadDoneEvent(finish);
        res->SubRef();
    }
    if (ResComponent::S != nullptr) ResComponent::S->SetResMapDirty();
}

void ResLoader::Recycle2Cache() {
    ObjectPool<ResLoader>::S().Recycle(shared_from_this());
}

} // namespace Vantrel
