// PassSceneCom: the row of the pass-scene group: the state the selected item enters when its skip button is
// pressed.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/rows/SingleStateCom.h"

class PassSceneCom : public SingleStateCom<PassSceneKind> {
public:
    PassSceneCom() : SingleStateCom("ChangeStateIndex Format is wrong.") {}
};
