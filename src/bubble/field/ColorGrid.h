#pragma once

#include <cstddef>
#include <vector>

// Integers with two dimensions indexed [row, line]: the colour grid and the generator's grids. Lines are the
// second dimension, so a grid holds one column of rows per field line.
class ColorGrid {
public:
    ColorGrid() = default;
    ColorGrid(int rows, int lines, int fill = 0)
        : rows_(rows > 0 ? rows : 0),
          lines_(lines > 0 ? lines : 0),
          cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(lines_), fill) {}

    int Rows() const { return rows_; }
    int Lines() const { return lines_; }
    bool Contains(int row, int line) const { return row >= 0 && row < rows_ && line >= 0 && line < lines_; }
    // Callers stay inside Contains.
    int& operator()(int row, int line) { return cells_[Index(row, line)]; }
    int operator()(int row, int line) const { return cells_[Index(row, line)]; }
    // The value, or fallback outside the grid.
    int Get(int row, int line, int fallback) const {
        return Contains(row, line) ? (*this)(row, line) : fallback;
    }

    bool operator==(const ColorGrid&) const = default;

private:
    std::size_t Index(int row, int line) const {
        return static_cast<std::size_t>(line) * static_cast<std::size_t>(rows_) +
               static_cast<std::size_t>(row);
    }

    int rows_ = 0;
    int lines_ = 0;
    std::vector<int> cells_;
};
