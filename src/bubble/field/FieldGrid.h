#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "bubble/field/FieldItem.h"
#include "bubble/field/FieldItemRef.h"
#include "bubble/field/ItemPosition.h"

class FieldController;

// The field's slots (lines of 11 and 10, odd lines shifted half a row right), the chain key of each and the
// queries over them. Every change of a slot goes through the grid, which keeps the slot's key with it.
class FieldGrid {
public:
    explicit FieldGrid(FieldController& field) : field_(field) {}

    // Slot lists of the passes are indexed line * kRowsPerLine + row.
    static constexpr int kRowsPerLine = 11;
    static std::size_t SlotIndex(int line, int row) {
        return static_cast<std::size_t>(line) * kRowsPerLine + row;
    }

    int LinesCount() const { return static_cast<int>(lines_.size()); }
    const std::vector<std::vector<FieldItemPtr>>& Lines() const { return lines_; }
    // The keys by slot index.
    const ChainKey* Keys() const { return keys_.data(); }
    ChainKey KeyAt(int line, int row) const {
        if (line < 0 || line >= LinesCount() || row < 0 || row >= kRowsPerLine) return {};
        return keys_[SlotIndex(line, row)];
    }
    // The slot of (line, row), or null outside the grid.
    const FieldItemPtr* Slot(int line, int row) const {
        if (row < 0 || row > 10 || line < 0 || line >= LinesCount()) return nullptr;
        const auto& slots = lines_[line];
        if (row >= static_cast<int>(slots.size())) return nullptr;
        return &slots[row];
    }
    FieldItem* Get(int line, int row) const {
        const FieldItemPtr* slot = Slot(line, row);
        return slot ? slot->get() : nullptr;
    }
    int BubblesCount() const;
    // What the keys of a line's slots show of its colours: the plain bubbles of each colour from 1 to 63, and
    // the slots whose colours the keys do not tell (cells of layers, bubbles of larger colours).
    struct LineColors {
        std::array<std::uint8_t, 64> bubbles{};
        // Bit c: some plain bubble of colour c.
        std::uint64_t shown = 0;
        std::uint8_t untold = 0;
    };
    const LineColors& ColorsOfLine(int line) const { return colors_[line]; }

    // Changes to the slots.
    int TryCreateNewFieldLine(int line);
    bool AddItemToField(const FieldItemPtr& item);
    bool ChangeFieldItemPosition(const FieldItemPtr& item, int line, int row, bool isWinged);
    void RemoveItemFromDictionary(const FieldItem& item) const;
    // Empties the cell's slot when it holds this cell.
    void Vacate(const FieldItem& item);
    void RemoveAllNullItems();
    void UpdateChainKey(const FieldItem& cell);
    // Drops every line (the cells are the caller's to destroy).
    void Clear();

    // Queries, as FieldController documents them.
    std::vector<FieldItem*> LiveItemsFrom(int firstLine) const;
    FreePlaces GetItemEmptyNeighbors(const FieldItem& item) const;
    std::map<int, std::vector<int>> FieldEmptyPositions() const;
    std::vector<ItemPosition> GetItemsUnitRadiusEmptyPos(const FieldItem& item) const;
    std::vector<FieldItem*> GetItemsHorizontalLine(const FieldItem& item) const;
    std::vector<FieldItem*> GetItemsLeftHorizontalLine(const FieldItem& item, int itemsCount) const;
    std::vector<FieldItem*> GetItemsRightHorizontalLine(const FieldItem& item, int itemsCount) const;
    std::vector<FieldItem*> GetItemsUPVerticalLine(const FieldItem& item, int itemsCount) const;
    std::vector<FieldItem*> GetItemsDownVerticalLine(const FieldItem& item, int itemsCount) const;
    enum class Side { Left, Right };
    // A diagonal walk away from the cell, up (toward line 0) or down.
    std::vector<FieldItem*> DiagonalLine(const FieldItem& item, int itemsCount, bool up, Side side) const;

private:
    // Frees the slot for a cell coming in: a leaves cell there is destroyed; any other cell refuses.
    bool ClearSlotFor(const FieldItem& item, int line, int row);
    // Puts the cell (or none) into the slot, with its key.
    void Occupy(int line, int row, FieldItemPtr item);
    // The slot's new key, counted in its line's colours.
    void SetKey(int line, int row, ChainKey key);
    // The line count with every line's keys and colours.
    void ResizeLines(std::size_t lines);
    // The cell's top is at most the view's top edge.
    bool InViewFromAbove(const FieldItem& item) const;

    FieldController& field_;
    std::vector<std::vector<FieldItemPtr>> lines_;
    // The chain key of each slot, indexed as the passes' slot lists; kept with every change of a slot.
    std::vector<ChainKey> keys_;
    // The colours of each line's keys, kept with them.
    std::vector<LineColors> colors_;
};
