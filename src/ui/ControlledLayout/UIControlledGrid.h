#pragma once

#include <cstdint>

#include "ui/ControlledLayout/UIControlledLayout.h"

namespace ControlledLayout {

// A grid of equal cells, filled row by row or column by column from one corner, laid out on request.
class UIControlledGrid : public UIControlledLayout {
public:
    enum class Corner : std::int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : std::int32_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : std::int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    // Sizes the grid and places the cells; with m_resizeContainer a fixed column count sets the own height
    // and a fixed row count the own width.
    void CalculateLayout() override;

    Engine::Vector2 cellSize{100, 100};
    Engine::Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
    bool m_resizeContainer = true;

private:
    // Cells that fit along the axis in `length`; the largest int when a cell and its spacing take no room.
    int FitCount(float length, float padding, float cell, float space) const;
    // The constraint count, at least 1.
    int ConstraintCount() const { return m_ConstraintCount < 1 ? 1 : m_ConstraintCount; }
    // ceil(count / m_ConstraintCount - 0.001): the lines the constrained axis needs.
    int ConstrainedLines(int count) const;
};

}  // namespace ControlledLayout
