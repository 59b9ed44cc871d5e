// EndStageComGroup: the property panel's group of the selected item's one end-stage entry.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/SingleComGroup.h"
#include "editor/rows/EndStageCom.h"

class EndStageComGroup : public SingleComGroup<EndStageCom, EndStageKind> {
public:
    // The group's one row; null until first shown.
    EndStageCom* endStageCom() const { return Row(); }
};
