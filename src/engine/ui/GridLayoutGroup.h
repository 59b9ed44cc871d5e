#pragma once
// GridLayoutGroup: places its children in cells of one size, filling rows (or columns) from a start corner,
// with the column or row count fixed or fitted to the width.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize() const { return m_CellSize; }
    void SetCellSize(Vec2 size) { Change(m_CellSize, size); }
    Vec2 spacing() const { return m_Spacing; }
    void SetSpacing(Vec2 spacing) { Change(m_Spacing, spacing); }
    Corner startCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner corner) { Change(m_StartCorner, corner); }
    Axis startAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis axis) { Change(m_StartAxis, axis); }
    Constraint constraint() const { return m_Constraint; }
    void SetConstraint(Constraint constraint) { Change(m_Constraint, constraint); }
    int constraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int count) { Change(m_ConstraintCount, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    // Places both axes: the column count depends on the final width.
    void SetLayoutVertical() override;

private:
    Vec2 m_CellSize{100.0f, 100.0f};
    Vec2 m_Spacing;
    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

} // namespace Engine
