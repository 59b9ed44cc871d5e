/*
 * Lays children out in a row by forwarding each layout pass to the shared base class, with axis 0
 * for the horizontal passes and axis 1 for the vertical ones.
 */
#pragma once
// HorizontalLayoutGroup: places its children left to right.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}

    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
};

} // namespace Engine
