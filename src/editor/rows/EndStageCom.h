// EndStageCom: the row of the end-of-stage group: the state of the selected item that passes the stage.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/rows/SingleStateCom.h"

class EndStageCom : public SingleStateCom<EndStageKind> {
public:
    EndStageCom() : SingleStateCom("ChangeEndStageStateIndex Format is wrong.") {}
};
