/*
 * Passes true to the shared base class and forwards the layout calls to its axis routines, with
 * axis 0 for the horizontal passes and 1 for the vertical.
 */
#pragma once
// VerticalLayoutGroup: places its children top to bottom.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}

    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
};

} // namespace Engine
