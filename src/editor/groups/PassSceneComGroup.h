// PassSceneComGroup: the property panel's group of the selected item's one pass-scene entry.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/SingleComGroup.h"
#include "editor/rows/PassSceneCom.h"

class PassSceneComGroup : public SingleComGroup<PassSceneCom, PassSceneKind> {
public:
    // The group's one row; null until first shown.
    PassSceneCom* passSceneCom() const { return Row(); }
};
