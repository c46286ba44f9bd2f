#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

// A cell address of the field: line (0 = the ceiling) and row.
struct ItemPosition {
    int line = 0;
    int row = 0;

    static ItemPosition Create(int line, int row) { return {line, row}; }
    std::string ToString() const { return std::to_string(line) + " : " + std::to_string(row); }
    bool operator==(const ItemPosition&) const = default;
};

// The free places among a cell's six neighbours, kept in place: reading them for every cell in view allocates
// nothing.
class FreePlaces {
public:
    void push_back(ItemPosition place) { places_[size_++] = place; }
    const ItemPosition* begin() const { return places_.data(); }
    const ItemPosition* end() const { return places_.data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool operator==(const std::vector<ItemPosition>& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    std::array<ItemPosition, 6> places_{};
    std::size_t size_ = 0;
};
