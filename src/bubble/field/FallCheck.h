#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "bubble/field/FieldItemRef.h"

class FieldController;
class FieldItem;

// The field's support check: which cells still hang from the ceiling and the hand-over of the others, to
// relocate or fall. Its lists are kept from check to check, indexed by slot as the field's chain keys.
class FallCheck {
public:
    explicit FallCheck(FieldController& field) : field_(field) {}

    // The passes over the grid and the hand-over to the manager, on a cleared freeItems; false when every
    // cell was supported.
    bool FindAndDrop();
    // The slot holds a cell not marked to fall: the slot is supported.
    bool AddToConnected(int line, int row);
    // The last check's top-down pass found the cell in this slot supported.
    bool FoundSupported(int line, int row) const;
    // A holding cell (a rope's knot, a vortex) keeps its whole cluster: the cell and every cell connected to
    // it through occupied cells lose their mark.
    void HoldConnected(FieldItem& anchor);

private:
    struct MarkedCell {
        FieldItem* cell;
        std::uint32_t slot;
    };

    // The steps of FindAndDrop. The marked cells stay in their slots while the passes and the anchors run:
    // they are listed unowned until then, and the passes know a marked cell by its slot without reading it.
    void Clear();
    void Mark(FieldItem& cell, std::size_t slot);
    // Top-down: a cell hangs from its left neighbour or from one of the two cells above it. Cells below an
    // empty line touch only each other, all marked: they are listed after the others, which alone the
    // reattach passes can bring back. How many of the marked cells those are.
    std::size_t MarkUnhung();
    // Cells touching a supported cell from the side or from below are held too, pass by pass.
    void Reattach(std::size_t reattachable);
    // A neighbour of the slot's cell is an occupied slot neither marked nor about to go.
    bool HeldFromAside(std::uint32_t slot) const;
    // The cells still marked go to the manager, which relocates them or lets them fall.
    void HandOver();
    // Clears the cell's mark and its slot's.
    void Release(FieldItem& cell, std::size_t slot);

    FieldController& field_;
    // Slots whose cells the check found supported.
    std::vector<bool> connected_;
    // The cells marked to fall with their slots, in the order they were marked, and by slot whether the
    // check has the slot's cell marked.
    std::vector<MarkedCell> marked_;
    std::vector<std::uint8_t> markedSlots_;
    // The storage of the list of the cells to relocate or drop.
    std::vector<FieldItemPtr> unsupported_;
    // The mark of the last HoldConnected that reached each slot; every call takes a new mark.
    unsigned holdMark_ = 0;
    std::vector<unsigned> heldSlots_;
    // HoldConnected's scratch: the slots still to walk from.
    std::vector<std::uint32_t> holdQueue_;
};
