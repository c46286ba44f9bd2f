/*
 * Keeps the field's cells in lines of slots, together with a chain key for each slot and colour
 * counts for each line. Additions and moves first grow the lines, then clear the target slot, and
 * then write through Occupy, which updates cell, key and counts together. Lines are added and
 * trimmed at the end only, so the slot indexes of the remaining lines stay valid. The queries read
 * either the keys or the cells and return raw pointers, which do not keep a cell alive.
 */
#include "bubble/field/FieldGrid.h"

#include <algorithm>
#include <array>
#include <string>

#include "bubble/field/FieldController.h"
#include "bubble/field/LevelScene.h"
#include "bubble/mechanics/IMechanic.h"
#include "engine/Log.h"

namespace {

using Bubble::Mechanics::Base::MechType;

// Entry k: rows the diagonal has moved sideways k + 1 lines away from the start cell.
constexpr std::array<int, 21> nonEven{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10};
// The same for a walk whose first step already changes the row number. Going up and left from (3,
// 5) uses the other table and visits (2, 5), (1, 4), (0, 4); going up and right uses this one and
// visits (2, 6), (1, 6), (0, 7).
constexpr std::array<int, 20> even{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10};

// A cell marked waitForDestroy may still sit in its slot, but trimming and LiveItemsFrom treat it
// as gone.
bool IsLive(const FieldItem* item) {
    return item && !item->waitForDestroy;
}

// A negative itemsCount means no limit; zero is full at once and gives an empty list.
bool Full(size_t size, int itemsCount) {
    return itemsCount >= 0 && size >= static_cast<size_t>(itemsCount);
}

// The rows of the two neighbours of (line, row) on the line above or below: left and right.
std::pair<int, int> DiagonalRows(int line, int row) {
    // Odd lines sit half a row to the right: (2, 5) touches rows 4 and 5 of the next line, (3, 5)
    // touches rows 5 and 6.
    const int shift = line % 2 != 0 ? 1 : 0;
    return {row - 1 + shift, row + shift};
}

}  // namespace

int FieldGrid::BubblesCount() const {
    // A slot's key tells whether its cell has a layer, without reading the cell.
    return static_cast<int>(std::count_if(keys_.begin(), keys_.end(), [](ChainKey key) {
        return key.kind == ChainKey::Bubble || key.kind == ChainKey::Layers;
    }));
}

int FieldGrid::TryCreateNewFieldLine(int line) {
    if (line < 0) {
        Engine::Debug::LogError("The field has no line " + std::to_string(line));
        return 0;
    }
    while (LinesCount() <= line) lines_.emplace_back(SlotCount(LinesCount()));
    // Keys and colours must cover the new lines before Occupy indexes them.
    ResizeLines(lines_.size());
    return static_cast<int>(lines_[line].size());
}

bool FieldGrid::ClearSlotFor(const FieldItem& item, int line, int row) {
    const FieldItemPtr* slot = Slot(line, row);
    if (!slot) {
        Engine::Debug::LogError(item.ToString() + " lies outside the field");
        return false;
    }
    // A cell that already holds the slot passes, so adding it again is not refused.
    if (!*slot || slot->get() == &item) return true;
    // This pointer keeps the leaves cell alive while its layers are destroyed, even if the slot
    // lets go of it meanwhile.
    const FieldItemPtr occupant = *slot;
    const Bubble::Mechanics::Base::Mechanic* top = occupant->CurrentMech();
    if (!top || top->MechanicId() != MechType::Leaves) {
        Engine::Debug::LogError(item.ToString() + " cannot take the slot of " + occupant->ToString());
        return false;
    }
    occupant->DestroyMechanics();
    if (*slot == occupant)
        Occupy(line, row, nullptr);  // a leaves layer that lingers gives up its slot all the same
    return true;
}

// Does no range check: callers have made sure that the slot exists. The key is taken first,
// because the move leaves the pointer empty.
void FieldGrid::Occupy(int line, int row, FieldItemPtr item) {
    SetKey(line, row, item ? item->GetChainKey() : ChainKey{});
    lines_[line][row] = std::move(item);
}

// A cell that is no longer in the slot it names must not overwrite the key of the slot's present
// holder.
void FieldGrid::UpdateChainKey(const FieldItem& cell) {
    if (Get(cell.line, cell.row) == &cell) SetKey(cell.line, cell.row, cell.GetChainKey());
}

void FieldGrid::SetKey(int line, int row, ChainKey key) {
    ChainKey& kept = keys_[SlotIndex(line, row)];
    LineColors& colors = colors_[line];
    const auto count = [&colors](ChainKey counted, int by) {
        // The colour array has 64 entries and the mask 64 bits, so larger colours can only be
        // counted as untold. Bubbles of colour 0 or below and empty slots are not counted at all.
        if (counted.kind == ChainKey::Layers || (counted.kind == ChainKey::Bubble && counted.color >= 64)) {
            colors.untold = static_cast<std::uint8_t>(colors.untold + by);
        } else if (counted.kind == ChainKey::Bubble && counted.color > 0) {
            std::uint8_t& bubbles = colors.bubbles[counted.color];
            bubbles = static_cast<std::uint8_t>(bubbles + by);
            const std::uint64_t bit = std::uint64_t{1} << counted.color;
            colors.shown = bubbles != 0 ? colors.shown | bit : colors.shown & ~bit;
        }
    };
    // The old key is counted out before the new one is counted in. When a line's only bubble of
    // colour 3 gives way to one of colour 5, bit 3 is cleared and bit 5 set; with an unchanged
    // colour the count returns to its old value.
    count(kept, -1);
    count(key, 1);
    kept = key;
}

void FieldGrid::ResizeLines(std::size_t lines) {
    keys_.resize(lines * kRowsPerLine);
    colors_.resize(lines);
}

bool FieldGrid::AddItemToField(const FieldItemPtr& item) {
    if (!item) return false;
    // A negative line is left for ClearSlotFor to report and refuse.
    if (item->line >= 0) TryCreateNewFieldLine(item->line);
    if (!ClearSlotFor(*item, item->line, item->row)) return false;
    item->SetParent(&field_.TR());
    Occupy(item->line, item->row, item);
    return true;
}

bool FieldGrid::ChangeFieldItemPosition(const FieldItemPtr& item, int line, int row, bool isWinged) {
    if (!item) return false;
    if (line >= 0) TryCreateNewFieldLine(line);
    // Checked before the cell leaves its old slot, so a refused move leaves it where it was.
    if (!ClearSlotFor(*item, line, row)) return false;
    // The removal is given only the cell, so it comes while the cell still carries its old line
    // and row; SetPosition follows last.
    field_.RemoveItemFromField(*item);
    Occupy(line, row, item);
    if (auto* top = item->CurrentMech()) top->SetItem(item);
    item->SetPosition(line, row, false, isWinged);
    return true;
}

// Only detaches the object of the slot's occupant from its parent; the slot keeps its cell and
// key, and emptying it is the work of Vacate.
void FieldGrid::RemoveItemFromDictionary(const FieldItem& item) const {
    const FieldItemPtr* slot = Slot(item.line, item.row);
    if (!slot || !*slot) return;
    if (Engine::GameObject* object = (*slot)->TR()) object->transform().SetParent(nullptr, true);
}

void FieldGrid::Vacate(const FieldItem& item) {
    if (Get(item.line, item.row) == &item) Occupy(item.line, item.row, nullptr);
}

void FieldGrid::RemoveAllNullItems() {
    while (LinesCount() > 1) {
        const auto& last = lines_.back();
        if (std::any_of(last.begin(), last.end(),
                        [](const FieldItemPtr& item) { return IsLive(item.get()); }))
            return;
        lines_.pop_back();
        ResizeLines(lines_.size());
    }
}

void FieldGrid::Clear() {
    lines_.clear();
    ResizeLines(0);
}

std::vector<FieldItem*> FieldGrid::LiveItemsFrom(int firstLine) const {
    std::vector<FieldItem*> items;
    for (int line = std::max(firstLine, 0); line < LinesCount(); ++line)
        for (const auto& item : lines_[line])
            if (IsLive(item.get())) items.push_back(item.get());
    return items;
}

FreePlaces FieldGrid::GetItemEmptyNeighbors(const FieldItem& item) const {
    FreePlaces list;
    const int lines = LinesCount();
    const auto add = [&](int line, int row) {
        // Only lines that exist are offered, and a place awaiting a shot counts as taken.
        if (line < 0 || line >= lines || row < 0 || row >= SlotCount(line) || field_.AwaitsShot(line, row))
            return;
        if (keys_[SlotIndex(line, row)].kind == ChainKey::Empty) list.push_back({line, row});
    };
    const auto [left, right] = DiagonalRows(item.line, item.row);
    add(item.line - 1, left);
    add(item.line - 1, right);
    add(item.line, item.row - 1);
    add(item.line, item.row + 1);
    add(item.line + 1, left);
    add(item.line + 1, right);
    return list;
}

std::map<int, std::vector<int>> FieldGrid::FieldEmptyPositions() const {
    std::map<int, std::vector<int>> result;
    for (int line = 0; line < LinesCount(); ++line) {
        std::vector<int> rows;
        for (int row = 0; row < SlotCount(line); ++row)
            if (!lines_[line][row]) rows.push_back(row);
        if (!rows.empty()) result[line] = std::move(rows);
    }
    auto& next = result[LinesCount()];
    for (int row = 0; row < SlotCount(LinesCount()); ++row) next.push_back(row);
    return result;
}

std::vector<ItemPosition> FieldGrid::GetItemsUnitRadiusEmptyPos(const FieldItem& item) const {
    std::vector<ItemPosition> list;
    const auto add = [&](int line, int row) {
        if (row < 0 || row >= SlotCount(line) || Get(line, row) || field_.AwaitsShot(line, row)) return;
        const ItemPosition position{line, row};
        if (std::find(list.begin(), list.end(), position) == list.end()) list.push_back(position);
    };
    const int L = item.line;
    const int r = item.row;
    if (r > 0) add(L, r - 1);
    if (L >= 0 && L < LinesCount() && r + 1 < SlotCount(L)) add(L, r + 1);
    const auto [left, right] = DiagonalRows(L, r);
    if (L > 0) {
        add(L - 1, left);
        add(L - 1, right);
    }
    if (L + 1 < LinesCount() || L == 0) {
        add(L + 1, left);
        add(L + 1, right);
    }
    return list;
}

// Empty slots stay in the list as null, and the cell itself is taken out, so entries after it no
// longer match their row numbers.
std::vector<FieldItem*> FieldGrid::GetItemsHorizontalLine(const FieldItem& item) const {
    if (item.line < 0 || item.line >= LinesCount()) return {};
    std::vector<FieldItem*> line;
    for (const auto& slot : lines_[item.line]) line.push_back(slot.get());
    if (const auto self = std::find(line.begin(), line.end(), &item); self != line.end()) line.erase(self);
    return line;
}

// Goes outwards from the cell, nearest first. Empty slots are returned as null and use up the
// limit, so callers must check each entry.
std::vector<FieldItem*> FieldGrid::GetItemsLeftHorizontalLine(const FieldItem& item, int itemsCount) const {
    std::vector<FieldItem*> list;
    for (int row = item.row - 1; row >= 0 && !Full(list.size(), itemsCount); --row)
        list.push_back(Get(item.line, row));
    return list;
}

std::vector<FieldItem*> FieldGrid::GetItemsRightHorizontalLine(const FieldItem& item, int itemsCount) const {
    std::vector<FieldItem*> list;
    if (item.line < 0 || item.line >= LinesCount()) return list;
    for (int row = item.row + 1; row < SlotCount(item.line) && !Full(list.size(), itemsCount); ++row)
        list.push_back(Get(item.line, row));
    return list;
}

bool FieldGrid::InViewFromAbove(const FieldItem& item) const {
    return item.LocalPos().y + field_.transform().position().y <= LevelScene::kViewTop;
}

std::vector<FieldItem*> FieldGrid::GetItemsUPVerticalLine(const FieldItem& item, int itemsCount) const {
    std::vector<FieldItem*> list;
    for (int line = 0; line < item.line && !Full(list.size(), itemsCount); ++line)
        if (FieldItem* cell = Get(line, item.row); cell && InViewFromAbove(*cell)) list.push_back(cell);
    return list;
}

// Nearest first and without a view test; empty slots do not use up the limit.
std::vector<FieldItem*> FieldGrid::GetItemsDownVerticalLine(const FieldItem& item, int itemsCount) const {
    std::vector<FieldItem*> list;
    for (int line = item.line + 1; line < LinesCount() && !Full(list.size(), itemsCount); ++line)
        if (FieldItem* cell = Get(line, item.row)) list.push_back(cell);
    return list;
}

std::vector<FieldItem*> FieldGrid::DiagonalLine(const FieldItem& item, int itemsCount, bool up,
                                                Side side) const {
    const bool odd = item.line % 2 != 0;
    const bool nonEvenTable = (side == Side::Left) == odd;
    // Keeps k inside both tables, the shorter of which has 20 entries.
    const int limit = odd ? 19 : 20;
    std::vector<FieldItem*> walked;
    for (int k = 0; k < limit && !Full(walked.size(), itemsCount); ++k) {
        const int line = up ? item.line - (k + 1) : item.line + (k + 1);
        if (line < 0 || line >= LinesCount()) break;
        const int shift = nonEvenTable ? nonEven[k] : even[k];
        const int row = side == Side::Left ? item.row - shift : item.row + shift;
        // Rows never decrease on the way right, so nothing further can be on the field. On the
        // left a negative row just yields null, which is removed below.
        if (side == Side::Right && row > 10) break;
        walked.push_back(Get(line, row));
    }
    // Removed only after the walk, so the limit counts steps and not cells: 3 steps with one gap
    // return 2 cells.
    std::erase_if(walked, [&](const FieldItem* cell) { return !cell || (up && !InViewFromAbove(*cell)); });
    return walked;
}
