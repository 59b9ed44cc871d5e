// IProcedureManager: drives the application through procedures, the states of one machine it owns.
#pragma once

#include "core/fsm/IFsmManager.h"
#include "core/system/Type.h"

#include <memory>
#include <vector>

namespace Vantrel {

class ProcedureBase;

class IProcedureManager {
public:
    virtual ~IProcedureManager() = default;

    virtual ProcedureBase* CurrentProcedure() const = 0;
    virtual float CurrentProcedureTime() const = 0;

    // Makes, through the machine manager, one machine owned by this manager with the procedures as states.
    virtual void Initialize(IFsmManager* fsmManager,
                            const std::vector<std::shared_ptr<ProcedureBase>>& procedures) = 0;
    virtual void StartProcedure(const Type* procedureType) = 0;
    virtual bool HasProcedure(const Type* procedureType) const = 0;
    virtual ProcedureBase* GetProcedure(const Type* procedureType) const = 0;

    template <class T> void StartProcedure() { Machine().template Start<T>(); }
    template <class T> bool HasProcedure() const { return Machine().template HasState<T>(); }
    template <class T> T* GetProcedure() const { return Machine().template GetState<T>(); }

protected:
    // The procedure machine; throws InvalidOperationException "You must initialize procedure first." before
    // Initialize.
    virtual IFsm<IProcedureManager>& Machine() const = 0;
};

} // namespace Vantrel
