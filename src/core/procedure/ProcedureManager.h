// ProcedureManager: the procedure manager as a module (priority 10, no update of its own beyond passing the
// module update to its machine manager).
#pragma once

#include "core/module/AbstractModule.h"
#include "core/procedure/IProcedureManager.h"
#include "core/procedure/ProcedureBase.h"

namespace Vantrel {

class ProcedureManager : public AbstractModule, public IProcedureManager {
public:
    using IProcedureManager::GetProcedure;
    using IProcedureManager::HasProcedure;
    using IProcedureManager::StartProcedure;

    int Priority() const override { return 10; }
    bool NeedUpdate() const override { return false; }
    ModuleState moduleState() const override { return m_State; }
    void setModuleState(ModuleState state) override { m_State = state; }
    void OnInit() override {}
    void OnLoad() override {}
    // Passes the update to the machine manager (nothing before Initialize).
    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Destroys the procedure machine through the machine manager and forgets both.
    void Shutdown() override;

    // Throws ArgumentException "FSM manager is invalid." for a null manager.
    void Initialize(IFsmManager* fsmManager,
                    const std::vector<std::shared_ptr<ProcedureBase>>& procedures) override;
    ProcedureBase* CurrentProcedure() const override;
    float CurrentProcedureTime() const override;
    void StartProcedure(const Type* procedureType) override;
    bool HasProcedure(const Type* procedureType) const override;
    ProcedureBase* GetProcedure(const Type* procedureType) const override;

protected:
    IFsm<IProcedureManager>& Machine() const override;

private:
    IFsmManager* m_FsmManager = nullptr;
    IFsm<IProcedureManager>* m_ProcedureFsm = nullptr;
    ModuleState m_State = ModuleState::Inited;
};

} // namespace Vantrel
