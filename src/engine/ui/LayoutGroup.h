#pragma once
// LayoutGroup: base of the components that place their children (padding, child alignment); it reports its
// own min/preferred/flexible sizes from its children so groups nest and size fitters can size it.
#include "engine/Behaviour.h"
#include "engine/Text.h"
#include "engine/ui/LayoutInterfaces.h"

#include <vector>

namespace Engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    static constexpr bool kNeedsRectTransform = true;

    const RectOffset& padding() const { return m_Padding; }
    void SetPadding(const RectOffset& padding) { Change(m_Padding, padding); }
    TextAnchor childAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment) { Change(m_ChildAlignment, alignment); }

    float minWidth() const override { return m_TotalMin[0]; }
    float preferredWidth() const override { return m_TotalPreferred[0]; }
    float flexibleWidth() const override { return m_TotalFlexible[0]; }
    float minHeight() const override { return m_TotalMin[1]; }
    float preferredHeight() const override { return m_TotalPreferred[1]; }
    float flexibleHeight() const override { return m_TotalFlexible[1]; }
    std::uint64_t layoutSettingsVersion() const override { return m_Version; }

    RectTransform* rectTransform() const;

protected:
    void Awake() override;
    template <class T> void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        ++m_Version;
    }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // 0..1 along the axis from the left (axis 0) or the top (axis 1).
    float AlignmentOnAxis(int axis) const;
    // Offset from the left/top edge that aligns content of this size (padding excluded) inside the rectangle.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child along one axis from the left/top edge; a negative size keeps the child's size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float position, float size = -1.0f);
    float RectSize(int axis) const;
    std::vector<RectTransform*> Children() const;

private:
    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    float m_TotalMin[2] = {0.0f, 0.0f};
    float m_TotalPreferred[2] = {0.0f, 0.0f};
    float m_TotalFlexible[2] = {0.0f, 0.0f};
    std::uint64_t m_Version = 0;
};

// Children in a row (horizontal) or a column (vertical), with spacing, optional control of the children's
// sizes and expansion into spare room.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { Change(m_Spacing, spacing); }
    bool childControlWidth() const { return m_ChildControl[0]; }
    void SetChildControlWidth(bool control) { Change(m_ChildControl[0], control); }
    bool childControlHeight() const { return m_ChildControl[1]; }
    void SetChildControlHeight(bool control) { Change(m_ChildControl[1], control); }
    bool childForceExpandWidth() const { return m_ChildForceExpand[0]; }
    void SetChildForceExpandWidth(bool expand) { Change(m_ChildForceExpand[0], expand); }
    bool childForceExpandHeight() const { return m_ChildForceExpand[1]; }
    void SetChildForceExpandHeight(bool expand) { Change(m_ChildForceExpand[1], expand); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    void GetChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;

    bool m_Vertical;
    float m_Spacing = 0.0f;
    bool m_ChildControl[2] = {false, false};
    bool m_ChildForceExpand[2] = {true, true};
};

} // namespace Engine
