// ProcedureBase: one procedure, a state of the procedure manager's machine.
#pragma once

#include "core/fsm/FsmState.h"
#include "core/procedure/IProcedureManager.h"

namespace Vantrel {

class ProcedureBase : public FsmState<IProcedureManager> {};

} // namespace Vantrel
