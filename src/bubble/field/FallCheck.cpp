/*
 * Finds the cells that no longer hang from the top of the field and makes them fall. FindAndDrop
 * sweeps the lines downwards and marks unsupported cells, frees those held from the side, lets the
 * anchors free what they reach, and hands the rest to the field. A mark is kept in three places:
 * the cell's waitForDestroy, its entry in markedSlots_ and its entry in marked_. Release clears
 * the first two, so the code that releases must prune marked_ afterwards. Slots number the places
 * line by line, kRowsPerLine to a line.
 */
#include "bubble/field/FallCheck.h"

#include <algorithm>
#include <utility>

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/MechanicManager.h"

namespace {

// An upper bound; Reattach stops sooner, after the first pass that frees nothing.
constexpr int kReattachPasses = 41;

bool IsDestroyedCell(const FieldItemPtr& cell) {
    return cell->IsDestroyed();
}

}  // namespace

// True means that the sweep marked at least one cell, even if reattaching or the anchors freed
// them all later. On false, freeItems is left empty and no falling routine is started.
bool FallCheck::FindAndDrop() {
    field_.freeItems.clear();
    Clear();
    if (field_.LinesCount() == 0) return false;
    const std::size_t reattachable = MarkUnhung();
    if (marked_.empty()) return false;
    Reattach(reattachable);
    // The anchors hold through HoldConnected, which unmarks the slots it reaches.
    field_.UpdateAnchors();
    std::erase_if(marked_, [this](const MarkedCell& cell) { return markedSlots_[cell.slot] == 0; });
    HandOver();
    return true;
}

void FallCheck::Clear() {
    marked_.clear();
    // Sized for the whole grid up front, because the sweep writes to connected_ and markedSlots_
    // by slot without a range check.
    const std::size_t slotCount = static_cast<std::size_t>(field_.LinesCount()) * FieldGrid::kRowsPerLine;
    connected_.assign(slotCount, false);
    markedSlots_.assign(slotCount, 0);
}

void FallCheck::Mark(FieldItem& cell, std::size_t slot) {
    cell.waitForDestroy = true;
    markedSlots_[slot] = 1;
    marked_.push_back({&cell, static_cast<std::uint32_t>(slot)});
}

void FallCheck::Release(FieldItem& cell, std::size_t slot) {
    cell.waitForDestroy = false;
    // HoldConnected can be called while markedSlots_ still has the size of an earlier check, so a
    // slot may lie beyond its end.
    if (slot < markedSlots_.size()) markedSlots_[slot] = 0;
}

// Returns how many entries at the front of marked_ Reattach may free. Cells below an empty line
// come after them and cannot be reattached from the side.
std::size_t FallCheck::MarkUnhung() {
    const auto& lines = field_.Lines();
    for (int row = 0; row < static_cast<int>(lines[0].size()); ++row) AddToConnected(0, row);
    bool cutOff = false;
    std::size_t reattachable = 0;
    for (int line = 1; line < field_.LinesCount(); ++line) {
        const std::vector<FieldItemPtr>& slots = lines[line];
        const std::size_t lineStart = FieldGrid::SlotIndex(line, 0);
        if (cutOff) {
            for (int row = 0; row < static_cast<int>(slots.size()); ++row)
                if (slots[row]) Mark(*slots[row], lineStart + row);
            continue;
        }
        if (std::none_of(slots.begin(), slots.end(),
                         [](const FieldItemPtr& cell) { return cell != nullptr; })) {
            // Nothing below an empty line can hang from above, so the following lines are marked
            // whole. The count is taken now: with 3 cells marked above the gap and 5 below, 3 is
            // returned while marked_ holds 8.
            cutOff = true;
            reattachable = marked_.size();
            continue;
        }
        const int shift = line % 2 != 0 ? 1 : 0;
        for (int row = 0; row < static_cast<int>(slots.size()); ++row) {
            const FieldItemPtr& cell = slots[row];
            if (!cell) continue;
            // Support comes from a connected left neighbour or from one of the two places above. A
            // cell marked on the line above gives none, since AddToConnected refuses cells with
            // waitForDestroy set.
            const bool supported = (row > 0 && connected_[lineStart + row - 1]) ||
                                   AddToConnected(line - 1, row - 1 + shift) ||
                                   AddToConnected(line - 1, row + shift);
            if (!supported) {
                // Provisional: a supported cell further right in the same unbroken run takes the
                // mark back.
                Mark(*cell, lineStart + row);
                continue;
            }
            AddToConnected(line, row);
            // The run left of a supported cell hangs from it.
            for (int left = row - 1; left >= 0 && slots[left]; --left) {
                const std::size_t slot = lineStart + left;
                connected_[slot] = true;
                // With rows 2 and 3 marked and row 4 supported, the walk frees 3 and then 2, and
                // ends at the first empty slot.
                if (!markedSlots_[slot]) continue;
                // The list entry has to go at once, because the size of marked_ becomes the limit
                // that this method returns.
                std::erase_if(marked_, [slot](const MarkedCell& m) { return m.slot == slot; });
                Release(*slots[left], slot);
            }
        }
    }
    return cutOff ? reattachable : marked_.size();
}

bool FallCheck::HeldFromAside(std::uint32_t slot) const {
    const auto& lines = field_.Lines();
    const int line = static_cast<int>(slot) / FieldGrid::kRowsPerLine;
    const int row = static_cast<int>(slot) % FieldGrid::kRowsPerLine;
    // The chain key is tested first, since only an occupied place has a cell to ask in the last
    // condition.
    for (const auto& [l, r] : NeighbourPlaces(line, row))
        if (field_.ChainKeyAt(l, r).kind != ChainKey::Empty && !markedSlots_[FieldGrid::SlotIndex(l, r)] &&
            !lines[l][r]->waitForDestroy)
            return true;
    return false;
}

void FallCheck::Reattach(std::size_t reattachable) {
    // A marked neighbour is known doomed by its slot, any other is asked.
    for (int pass = 0; pass < kReattachPasses; ++pass) {
        bool reattached = false;
        // One pass may not be enough. If A touches only B, and B, later in the list, touches a
        // held cell, the first pass frees B and the second frees A.
        for (std::size_t i = 0; i < reattachable; ++i)
            if (HeldFromAside(marked_[i].slot)) {
                Release(*marked_[i].cell, marked_[i].slot);
                reattached = true;
            }
        // Compacts the front part alone and then closes the gap. With 9 entries, 4 of them
        // reattachable and 1 freed, 3 stay reattachable and 8 remain in total.
        const auto kept =
            std::remove_if(marked_.begin(), marked_.begin() + reattachable,
                           [this](const MarkedCell& cell) { return markedSlots_[cell.slot] == 0; });
        const auto dropped = marked_.begin() + reattachable;
        reattachable = static_cast<std::size_t>(kept - marked_.begin());
        marked_.erase(kept, dropped);
        if (!reattached) break;
    }
}

void FallCheck::HandOver() {
    std::vector<FieldItemPtr>& freeItems = field_.freeItems;
    freeItems.reserve(marked_.size());
    // marked_ holds plain pointers; from here the list shares ownership, so a cell stays alive
    // even if it leaves the grid during its fall.
    for (const MarkedCell& cell : marked_) freeItems.push_back(cell.cell->shared_from_this());
    // The relocations and falls may change freeItems: they work on a copy, in storage kept from the last
    // check (a check run meanwhile takes its own).
    std::vector<FieldItemPtr> unsupported = std::exchange(unsupported_, {});
    unsupported.assign(freeItems.begin(), freeItems.end());
    field_.MM->RelocateOrFall(unsupported, [this](FieldItem& cell) { field_.FallDown(cell); });
    // The working list becomes the result, so whatever the falls did to freeItems meanwhile is
    // discarded.
    freeItems.swap(unsupported);
    // Emptied before it is stored, so that unsupported_ keeps the capacity but no longer owns
    // cells.
    unsupported.clear();
    unsupported_ = std::move(unsupported);
    // A cell whose fall ended at once has already left the field.
    std::erase_if(freeItems, IsDestroyedCell);
    // Started last, when freeItems has its final content.
    field_.StartRoutine(field_.WaitForFalling({}), "WaitForFalling");
}

// Records an occupied place as hanging and reports whether it can support others. The sweep also
// asks for row -1 at the edge of even lines, so this relies on GetItemByIds giving null off the
// grid.
bool FallCheck::AddToConnected(int line, int row) {
    const FieldItem* cell = field_.GetItemByIds(line, row);
    if (!cell || cell->waitForDestroy) return false;
    const std::size_t slot = FieldGrid::SlotIndex(line, row);
    // The field may have gained lines since Clear.
    if (slot >= connected_.size())
        connected_.resize(static_cast<std::size_t>(field_.LinesCount()) * FieldGrid::kRowsPerLine);
    connected_[slot] = true;
    return true;
}

bool FallCheck::FoundSupported(int line, int row) const {
    const std::size_t slot = FieldGrid::SlotIndex(line, row);
    return row >= 0 && row < FieldGrid::kRowsPerLine && slot < connected_.size() && connected_[slot];
}

// Frees the anchor and all cells connected to it through occupied neighbours, by a flood fill over
// slots.
void FallCheck::HoldConnected(FieldItem& anchor) {
    const std::size_t slotCount = static_cast<std::size_t>(field_.LinesCount()) * FieldGrid::kRowsPerLine;
    if (heldSlots_.size() < slotCount) heldSlots_.resize(slotCount);
    // A fresh number per walk saves clearing heldSlots_: what walk 7 stamped counts as unvisited
    // in walk 8.
    const unsigned mark = ++holdMark_;
    // Only cells in their slots are walked, by slot: each neighbour is claimed by its place, found occupied
    // by the place's chain key. A cell the running fall check marked loses its slot's mark too.
    std::vector<std::uint32_t>& todo = holdQueue_;
    todo.clear();
    // The walk does not change the grid: its lists are read through plain pointers.
    const auto lines = static_cast<unsigned>(field_.LinesCount());
    const ChainKey* const keys = field_._grid.Keys();
    unsigned* const held = heldSlots_.data();
    const auto walkFrom = [&](int line, int row) {
        for (const auto& [l, r] : NeighbourPlaces(line, row)) {
            // As unsigned, -1 becomes a huge number, so a single comparison covers both ends of
            // the range.
            if (static_cast<unsigned>(l) >= lines || static_cast<unsigned>(r) >= FieldGrid::kRowsPerLine)
                continue;
            const std::size_t at = FieldGrid::SlotIndex(l, r);
            if (keys[at].kind == ChainKey::Empty || held[at] == mark) continue;
            // Stamped when queued rather than when visited, so a place reached from two sides is
            // queued once.
            held[at] = mark;
            todo.push_back(static_cast<std::uint32_t>(at));
        }
    };
    if (field_.GetItemByIds(anchor.line, anchor.row) == &anchor) {
        const std::size_t at = FieldGrid::SlotIndex(anchor.line, anchor.row);
        heldSlots_[at] = mark;
        Release(anchor, at);
    } else {
        // The anchor is not in the slot its line and row name, so that slot's mark may belong to
        // another cell and is left alone.
        anchor.waitForDestroy = false;
    }
    walkFrom(anchor.line, anchor.row);
    const auto& grid = field_.Lines();
    while (!todo.empty()) {
        // Taken from the end of the list; the order does not matter, because all reachable cells
        // are released in the end.
        const std::uint32_t at = todo.back();
        todo.pop_back();
        const int line = static_cast<int>(at) / FieldGrid::kRowsPerLine;
        const int row = static_cast<int>(at) % FieldGrid::kRowsPerLine;
        Release(*grid[line][row], at);
        walkFrom(line, row);
    }
}
