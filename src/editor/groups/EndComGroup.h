// EndComGroup: the property panel's group of the selected item's one end entry.
#pragma once

#include "editor/props/ComKinds.h"
#include "editor/props/SingleComGroup.h"
#include "editor/rows/EndCom.h"

class EndComGroup : public SingleComGroup<EndCom, EndKind> {
public:
    // The group's one row; null until first shown.
    EndCom* m_EndCom() const { return Row(); }
};
