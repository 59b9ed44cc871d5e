/*
 * Sizes and places children in a grid of equal cells. The horizontal pass reports widths, the
 * vertical pass derives the row count from the width the rect has by then, and SetLayoutVertical
 * positions both axes. The order matters: with the Flexible constraint, rows depend on how many
 * columns fit the final width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

int CeilDiv(int a, int b) {
    // Rounds up: 7 children in lines of 3 give (7 + 2) / 3 = 3 lines.
    return b > 0 ? (a + b - 1) / b : a;
}

} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int count = static_cast<int>(Children().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, m_ConstraintCount);
    } else {
        // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum stays at
        // 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float horizontalPadding = static_cast<float>(padding().horizontal());
    const auto width = [&](int columns) {
        // Each column brings a gap and the last gap is taken off: 3 cells of 100 with spacing 10
        // give 110 * 3 - 10 = 320, plus padding.
        return horizontalPadding + (m_CellSize.x + m_Spacing.x) * columns - m_Spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(Children().size());
    int rows = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, m_ConstraintCount);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        // All fixed rows are reserved, even when the children fill fewer.
        rows = m_ConstraintCount;
    } else {
        const float width = RectSize(0);
        // Adding one gap makes up for the last column having none: width 320 with cells of 100 and
        // spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps a rounding error from dropping a
        // column that fits exactly.
        const int columns =
            std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + m_Spacing.x + 0.001f) /
                                                    (m_CellSize.x + m_Spacing.x))));
        rows = CeilDiv(count, columns);
    }
    const float height = padding().vertical() + (m_CellSize.y + m_Spacing.y) * rows - m_Spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutVertical() {
    const std::vector<RectTransform*> children = Children();
    const int count = static_cast<int>(children.size());
    // Besides saving work, this keeps the clamps below valid, as their upper bounds must be at
    // least 1.
    if (count == 0) return;
    const float width = RectSize(0);
    const float height = RectSize(1);
    const auto fit = [](float space, float cell, float gap) {
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    int columns = 1;
    int rows = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        columns = m_ConstraintCount;
        rows = CeilDiv(count, columns);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        rows = m_ConstraintCount;
        columns = CeilDiv(count, rows);
    } else {
        columns = fit(width - padding().horizontal(), m_CellSize.x, m_Spacing.x);
        rows = fit(height - padding().vertical(), m_CellSize.y, m_Spacing.y);
    }
    // Relies on the order of Corner: the remainder picks right, the quotient picks lower, so
    // LowerRight (3) gives 1 and 1.
    const int cornerX = static_cast<int>(m_StartCorner) % 2;
    const int cornerY = static_cast<int>(m_StartCorner) / 2;
    int perLine = 1;
    int actualColumns = 1;
    int actualRows = 1;
    if (m_StartAxis == Axis::Horizontal) {
        perLine = columns;
        // The used counts are capped by the children, so alignment works on the occupied block: 2
        // children with room for 5 columns use 2. The uncapped perLine still decides where lines
        // wrap.
        actualColumns = std::clamp(columns, 1, count);
        actualRows = std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        perLine = rows;
        actualRows = std::clamp(rows, 1, count);
        actualColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
    }
    const Vec2 required((m_CellSize.x + m_Spacing.x) * actualColumns - m_Spacing.x,
                        (m_CellSize.y + m_Spacing.y) * actualRows - m_Spacing.y);
    const Vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x = 0;
        int y = 0;
        if (m_StartAxis == Axis::Horizontal) {
            // With 3 per line, child 4 lands in column 1 of row 1.
            x = i % perLine;
            y = i / perLine;
        } else {
            x = i / perLine;
            y = i % perLine;
        }
        // Mirrors the index within the used columns: of 3, column 0 becomes 2. Rows are mirrored
        // the same way for lower corners.
        if (cornerX == 1) x = actualColumns - 1 - x;
        if (cornerY == 1) y = actualRows - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (m_CellSize.x + m_Spacing.x) * x, m_CellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (m_CellSize.y + m_Spacing.y) * y, m_CellSize.y);
    }
}

} // namespace Engine
