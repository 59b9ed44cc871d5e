/*
 * Runs the procedures as states of one machine that the machine manager creates and destroys; this
 * class only borrows both pointers. Initialize must come before any query or start, since those go
 * through Machine(), which throws without a machine. Update and Shutdown check the pointers
 * themselves and do nothing before Initialize.
 */
#include "core/procedure/ProcedureManager.h"

namespace Vantrel {

void ProcedureManager::Initialize(IFsmManager* fsmManager,
                                  const std::vector<std::shared_ptr<ProcedureBase>>& procedures) {
    if (fsmManager == nullptr) throw ArgumentException("FSM manager is invalid.");
    m_FsmManager = fsmManager;
    // A vector of derived pointers does not convert to a vector of base pointers, so the elements
    // are copied one by one; the copies share ownership of the procedures.
    const std::vector<std::shared_ptr<FsmState<IProcedureManager>>> states(procedures.begin(),
                                                                           procedures.end());
    m_ProcedureFsm = m_FsmManager->CreateFsm<IProcedureManager>(this, states);
}

IFsm<IProcedureManager>& ProcedureManager::Machine() const {
    if (m_ProcedureFsm == nullptr) throw InvalidOperationException("You must initialize procedure first.");
    return *m_ProcedureFsm;
}

ProcedureBase* ProcedureManager::CurrentProcedure() const {
    return dynamic_cast<ProcedureBase*>(Machine().CurrentState());
}

float ProcedureManager::CurrentProcedureTime() const {
    return Machine().CurrentStateTime();
}

void ProcedureManager::StartProcedure(const Type* procedureType) {
    Machine().Start(procedureType);
}

bool ProcedureManager::HasProcedure(const Type* procedureType) const {
    return Machine().HasState(procedureType);
}

ProcedureBase* ProcedureManager::GetProcedure(const Type* procedureType) const {
    return dynamic_cast<ProcedureBase*>(Machine().GetState(procedureType));
}

void ProcedureManager::Update(float elapseSeconds, float realElapseSeconds) {
    if (m_FsmManager != nullptr) m_FsmManager->Update(elapseSeconds, realElapseSeconds);
}

void ProcedureManager::Shutdown() {
    // The machine is destroyed while both pointers are still set; clearing them afterwards makes a
    // second Shutdown do nothing.
    if (m_FsmManager != nullptr && m_ProcedureFsm != nullptr) m_FsmManager->DestroyFsm(m_ProcedureFsm);
    m_ProcedureFsm = nullptr;
    m_FsmManager = nullptr;
}

} // namespace Vantrel
