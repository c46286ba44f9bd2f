/*
 * Computes how many columns and rows a grid needs, then places equal cells from the chosen corner.
 * CalculateLayout drives the whole pass: it stores the total width, then the total height, gives
 * the children their anchors and size, positions them, and lastly resizes the container along the
 * free axis. The totals go through the base class's m_TotalSize, so they must be stored before the
 * resize reads them. Counts come from the constraint or, in the flexible mode, from the cells that
 * fit the current rectangle.
 */
#include "ui/ControlledLayout/UIControlledGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ControlledLayout {

namespace {

int CeilToInt(double value) {
    return static_cast<int>(std::ceil(value));
}

}  // namespace

// One spacing is added to the length because the last cell has no gap after it. With cells of 100,
// a spacing of 10 and no padding, a length of 320 gives 330.001 / 110, so 3 cells. The 0.001 keeps
// an exact fit from dropping a cell through float rounding, and the result is at least 1 even when
// no cell fits.
int UIControlledGrid::FitCount(float length, float paddingSum, float cell, float space) const {
    if (cell + space <= 0) return std::numeric_limits<int>::max();
    return std::max(1, static_cast<int>(std::floor((length - paddingSum + space + 0.001f) / (cell + space))));
}

// Rounds up so that a part-filled line counts: 5 children at 2 per line give ceil(2.499) = 3, and
// 4 give ceil(1.999) = 2.
int UIControlledGrid::ConstrainedLines(int count) const {
    return CeilToInt(static_cast<double>(count) / ConstraintCount() - 0.001);
}

void UIControlledGrid::CalculateLayout() {
    m_dirty = false;
    const int n = static_cast<int>(Children().size());
    int columns = 1;
    if (m_Constraint == Constraint::FixedColumnCount)
        columns = ConstraintCount();
    else if (m_Constraint == Constraint::FixedRowCount)
        columns = ConstrainedLines(n);
    // Each column brings one spacing, so the surplus one is taken off: 3 columns of 100 with a
    // spacing of 10 and a padding sum of 20 give 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(padding.horizontal() + columns * (cellSize.x + spacing.x) - spacing.x, 0);
    CalculateLayoutInputVertical();
    SetLayoutHorizontal();
    SetLayoutVertical();
    if (!m_resizeContainer) return;
    if (m_Constraint == Constraint::FixedColumnCount)
        SetSizeWithCurrentAnchors(1, GetTotalSize(1));
    else if (m_Constraint == Constraint::FixedRowCount)
        SetSizeWithCurrentAnchors(0, GetTotalSize(0));
}

void UIControlledGrid::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(Children().size());
    int rows;
    if (m_Constraint == Constraint::FixedColumnCount) {
        rows = ConstrainedLines(n);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        rows = ConstraintCount();
    } else {
        rows = CeilToInt(static_cast<double>(n) /
                         FitCount(RectSize().x, padding.horizontal(), cellSize.x, spacing.x));
    }
    SetLayoutInputForAxis(padding.vertical() + rows * (cellSize.y + spacing.y) - spacing.y, 1);
}

// Sets only anchors and size. Both coordinates are written in SetLayoutVertical, since a cell's
// column can depend on the row count.
void UIControlledGrid::SetLayoutHorizontal() {
    for (Engine::Transform* child : Children()) {
        Engine::RectData& rect = child->MakeRect();
        rect.anchorMin = rect.anchorMax = {0, 1};
        rect.sizeDelta = cellSize;
    }
}

void UIControlledGrid::SetLayoutVertical() {
    const std::vector<Engine::Transform*> children = Children();
    const int n = static_cast<int>(children.size());
    const Engine::Vector2 size = RectSize();
    int cellsX, cellsY;
    if (m_Constraint == Constraint::FixedColumnCount) {
        cellsX = ConstraintCount();
        cellsY = ConstrainedLines(n);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        cellsY = ConstraintCount();
        cellsX = ConstrainedLines(n);
    } else {
        cellsX = FitCount(size.x, padding.horizontal(), cellSize.x, spacing.x);
        cellsY = FitCount(size.y, padding.vertical(), cellSize.y, spacing.y);
    }
    // The corner's value splits into two flags, right (remainder) and lower (quotient): LowerLeft,
    // 2, gives 0 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    // std::clamp needs lo <= hi: with no children the upper bound is taken as 1.
    const auto clampCount = [](int value, int high) { return std::clamp(value, 1, std::max(1, high)); };
    // perAxis is the number of cells before the fill wraps. The actual counts are limited to the
    // cells in use, so that alignment and mirroring work on the occupied block and not on the
    // whole capacity.
    int perAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perAxis = cellsX;
        actualX = clampCount(cellsX, n);
        actualY = clampCount(cellsY, CeilToInt(static_cast<double>(n) / cellsX));
    } else {
        perAxis = cellsY;
        actualY = clampCount(cellsY, n);
        actualX = clampCount(cellsX, CeilToInt(static_cast<double>(n) / cellsY));
    }
    const float startX =
        GetStartOffset(0, actualX * cellSize.x + static_cast<float>(actualX - 1) * spacing.x);
    const float startY =
        GetStartOffset(1, actualY * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    for (int i = 0; i < n; ++i) {
        int column = startAxis == Axis::Horizontal ? i % perAxis : i / perAxis;
        int row = startAxis == Axis::Horizontal ? i / perAxis : i % perAxis;
        // Filling from the right or from below mirrors the index inside the occupied block. With 3
        // cells per row, child 3 falls on column 0 of row 1, and a right corner turns that column
        // into 3 - 1 - 0 = 2.
        if (cornerX == 1) column = actualX - 1 - column;
        if (cornerY == 1) row = actualY - 1 - row;
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 0,
                          startX + static_cast<float>(column) * (cellSize.x + spacing.x), cellSize.x);
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 1,
                          startY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.y);
    }
}

}  // namespace ControlledLayout
