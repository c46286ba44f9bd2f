#pragma once

#include <string>

// A cell address of the field: line (0 = the ceiling) and row.
struct ItemPosition {
    int line = 0;
    int row = 0;

    static ItemPosition Create(int line, int row) { return {line, row}; }
    std::string ToString() const { return std::to_string(line) + " : " + std::to_string(row); }
    bool operator==(const ItemPosition&) const = default;
};
