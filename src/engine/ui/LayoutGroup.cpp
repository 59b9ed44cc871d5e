/*
 * Measures a layout group and places its children in a row or a column, one axis at a time (0
 * horizontal, 1 vertical). CalcAlongAxis gathers the children's sizes into stored totals, which
 * the size getters report to a parent group. SetChildrenAlongAxis reads those totals back to share
 * out the real rectangle, so CalcAlongAxis must have run for the same axis first. Both take child
 * sizes from GetChildSizes, which keeps measuring and placing in step.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

namespace Engine {

RectTransform* LayoutGroup::rectTransform() const {
    return gameObject() ? gameObject()->rectTransform() : nullptr;
}

void LayoutGroup::Awake() {
    EventSystem::current();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    m_TotalMin[axis] = min;
    m_TotalPreferred[axis] = preferred;
    m_TotalFlexible[axis] = flexible;
}

// Treats the anchor as a cell of a three-column grid numbered row by row: the remainder is the
// column, the integer quotient the row. Value 5 gives 5 % 3 = 2, so 1.0 horizontally, and 5 / 3 =
// 1, so 0.5 vertically.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(m_ChildAlignment);
    return axis == 0 ? (anchor % 3) * 0.5f : (anchor / 3) * 0.5f;
}

float LayoutGroup::RectSize(int axis) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return 0.0f;
    return axis == 0 ? rect->rect().width : rect->rect().height;
}

// The surplus turns negative when the content is larger than the rectangle, and centred content
// then sticks out on both sides. With width 200, padding 10 on each side, content 100 and
// alignment 0.5, the surplus is 80 and the start 10 + 40 = 50.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    const float surplus = RectSize(axis) - required;
    return (axis == 0 ? m_Padding.left : m_Padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
    if (!child) return;
    Vec2 anchorMin = child->anchorMin();
    Vec2 anchorMax = child->anchorMax();
    Vec2 anchored = child->anchoredPosition();
    Vec2 sizeDelta = child->sizeDelta();
    const float own = size >= 0.0f ? size : (axis == 0 ? child->rect().width : child->rect().height);
    if (axis == 0) {
        // With both anchors on one edge the size delta is the size itself, so the child stops
        // stretching with its parent on this axis.
        anchorMin.x = anchorMax.x = 0.0f;
        sizeDelta.x = own;
        anchored.x = position + own * child->pivot().x;
    } else {
        // Positions count down from the top edge while y grows upwards, hence anchor 1 and the
        // minus signs. Position 10, size 40 and pivot 0.5 give -10 - 20 = -30.
        anchorMin.y = anchorMax.y = 1.0f;
        sizeDelta.y = own;
        anchored.y = -position - own * (1.0f - child->pivot().y);
    }
    child->SetAnchorMin(anchorMin);
    child->SetAnchorMax(anchorMax);
    child->SetSizeDelta(sizeDelta);
    child->SetAnchoredPosition(anchored);
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    return LayoutUtility::LayoutChildren(rectTransform());
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    if (!m_ChildControl[axis]) {
        min = preferred = axis == 0 ? child->rect().width : child->rect().height;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives a child at least one share of spare room, even one whose size the
    // group doesn't control; a larger flexible value is kept.
    if (m_ChildForceExpand[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding =
        static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    // True for the axis across the stacking direction, such as the width of a column. There the
    // largest child decides the totals; along the stacking direction the children add up.
    const bool alongOther = m_Vertical != (axis == 1);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    const std::vector<RectTransform*> children = Children();
    for (RectTransform* child : children) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(child, axis, min, preferred, flexible);
        if (alongOther) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after each child, so the last one comes off again. Three children of
    // 20 with spacing 5 and padding 10 give 10 + 75 - 5 = 80.
    if (!alongOther && !children.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = RectSize(axis);
    const bool alongOther = m_Vertical != (axis == 1);
    const std::vector<RectTransform*> children = Children();
    const float padding =
        static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    if (alongOther) {
        const float inner = size - padding;
        for (RectTransform* child : children) {
            float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
            GetChildSizes(child, axis, min, preferred, flexible);
            // The inner max keeps the upper bound from falling below min, which std::clamp
            // requires. With size 100, padding 20, min 10 and preferred 50, a child gets 50, or 80
            // if it is flexible; a min of 120 overflows the group.
            const float required = std::clamp(inner, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (m_ChildControl[axis]) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                const float own = axis == 0 ? child->rect().width : child->rect().height;
                // An uncontrolled child keeps its size and is only aligned inside its slot: a 30
                // wide child in an 80 wide slot, centred, moves by 25.
                SetChildAlongAxis(child, axis, start + (required - own) * AlignmentOnAxis(axis));
            }
        }
        return;
    }
    float position = static_cast<float>(axis == 0 ? this->padding().left : this->padding().top);
    const float totalMin = axis == 0 ? minWidth() : minHeight();
    const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totalPreferred;
    // Spare room either moves the whole block by the alignment or, if some child is flexible, is
    // split by share. Without spare room the block starts at the padding and may run past the far
    // edge.
    if (surplus > 0.0f) {
        if (totalFlexible == 0.0f)
            position = GetStartOffset(axis, totalPreferred - padding);
        else if (totalFlexible > 0.0f)
            flexibleMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0.0f;
    // Between the two totals every child shrinks by the same fraction. Totals of 100 and 200 in a
    // size of 150 give 0.5, so a child with min 20 and preferred 60 gets 40. The test avoids a
    // division by zero.
    if (totalMin != totalPreferred) minMaxLerp = Clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (RectTransform* child : children) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(child, axis, min, preferred, flexible);
        const float childSize = LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (m_ChildControl[axis]) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            const float own = axis == 0 ? child->rect().width : child->rect().height;
            SetChildAlongAxis(child, axis, position + (childSize - own) * AlignmentOnAxis(axis));
        }
        position += childSize + m_Spacing;
    }
}

} // namespace Engine
