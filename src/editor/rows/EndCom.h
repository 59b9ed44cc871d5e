// EndCom: the row of the end group: the state in which the selected item counts as ended.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/rows/SingleStateCom.h"

class EndCom : public SingleStateCom<EndKind> {
public:
    EndCom() : SingleStateCom("ChangeStateIndex Format is wrong.") {}
};
