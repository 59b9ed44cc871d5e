/*
 * Keeps state machines in a map keyed by owner class and name, and turns each lookup or
 * destruction into a TypeNamePair passed to Find or Destroy. Loops that call into machines run
 * over a copied list of shared pointers, because state callbacks may come back and change the map.
 */
#include "core/fsm/FsmManager.h"

namespace Vantrel {

const std::type_info& FsmManager::CheckOwnerType(const std::type_info* ownerType) {
    if (ownerType == nullptr) throw ArgumentException("Owner type is invalid.");
    return *ownerType;
}

bool FsmManager::HasFsm(const std::type_info* ownerType) const {
    // The empty name is a key of its own, not a wildcard: a machine registered as "a" is not found
    // here.
    return HasFsm(ownerType, {});
}

bool FsmManager::HasFsm(const std::type_info* ownerType, std::string_view name) const {
    return Find(TypeNamePair(CheckOwnerType(ownerType), std::string(name))) != nullptr;
}

FsmBase* FsmManager::GetFsm(const std::type_info* ownerType) const {
    return GetFsm(ownerType, {});
}

FsmBase* FsmManager::GetFsm(const std::type_info* ownerType, std::string_view name) const {
    return Find(TypeNamePair(CheckOwnerType(ownerType), std::string(name)));
}

std::vector<std::shared_ptr<FsmBase>> FsmManager::GetAllFsms() const {
    std::vector<std::shared_ptr<FsmBase>> results;
    for (const auto& [key, fsm] : m_FsmMap)
        results.push_back(fsm);
    return results;
}

void FsmManager::GetAllFsms(std::vector<std::shared_ptr<FsmBase>>* results) const {
    if (results == nullptr) throw ArgumentException("Results is invalid.");
    *results = GetAllFsms();
}

bool FsmManager::DestroyFsm(const std::type_info* ownerType) {
    return DestroyFsm(ownerType, {});
}

bool FsmManager::DestroyFsm(const std::type_info* ownerType, std::string_view name) {
    return Destroy(TypeNamePair(CheckOwnerType(ownerType), std::string(name)));
}

bool FsmManager::DestroyFsm(const FsmBase* fsm) {
    if (fsm == nullptr) throw ArgumentException("FSM is invalid.");
    // The key takes a copy of the name, so it still matches after Shutdown has cleared the
    // machine's own.
    return Destroy(TypeNamePair(fsm->OwnerType(), fsm->Name()));
}

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
    // The pass works on its own copy (reusing the list's storage): machines made or destroyed by an update
    // change the next pass only.
    std::vector<std::shared_ptr<FsmBase>> pass;
    // Leaves the member list empty, so an Update called from within a state fills a list of its
    // own.
    pass.swap(m_TempFsmList);
    pass.clear();
    for (const auto& [key, fsm] : m_FsmMap)
        pass.push_back(fsm);
    for (const std::shared_ptr<FsmBase>& fsm : pass)
        if (!fsm->IsDestroyed()) fsm->Update(elapseSeconds, realElapseSeconds);
    // Drops the references before the storage is kept, so the idle list does not hold destroyed
    // machines alive.
    pass.clear();
    if (pass.capacity() > m_TempFsmList.capacity()) m_TempFsmList.swap(pass);
}

void FsmManager::Shutdown() {
    const std::vector<std::shared_ptr<FsmBase>> all = GetAllFsms();
    for (const std::shared_ptr<FsmBase>& fsm : all)
        fsm->Shutdown();
    m_FsmMap.clear();
    m_TempFsmList.clear();
}

FsmBase* FsmManager::Find(const TypeNamePair& key) const {
    const auto found = m_FsmMap.find(key);
    return found == m_FsmMap.end() ? nullptr : found->second.get();
}

void FsmManager::Register(const TypeNamePair& key, std::shared_ptr<FsmBase> fsm) {
    m_FsmMap.insert_or_assign(key, std::move(fsm));
}

bool FsmManager::Destroy(const TypeNamePair& key) {
    const auto found = m_FsmMap.find(key);
    if (found == m_FsmMap.end()) return false;
    // This reference keeps the machine alive through its own Shutdown, even if a callback removes
    // the map entry.
    const std::shared_ptr<FsmBase> fsm = found->second;
    fsm->Shutdown();
    // Erases by key, since callbacks during Shutdown may have changed the map and made the
    // iterator stale.
    m_FsmMap.erase(key);
    return true;
}

} // namespace Vantrel
