#pragma once

#include <cstdint>
#include <vector>

#include "bubble/mechanics/ChainMap.h"
#include "bubble/mechanics/Mechanic.h"

class FieldController;
class FieldItem;

// The pop wave's chains: the fill of a chain from a cell and the wave depths of its cells. Its lists are kept
// from chain to chain, indexed by slot as the field's chain keys.
class PopWave {
public:
    explicit PopWave(FieldController& field) : field_(field) {}

    // Depth-first fill from the cell into the chain: neighbours whose layers match the top layer of the cell
    // they were reached from.
    void Fill(FieldItem& item, Bubble::ChainMap& chain);
    // Wave depths of the chain's cells, the start cell getting `depth`.
    void SetChainWave(FieldItem& start, Bubble::ChainMap& chain, float depth);

private:
    // The top layer a fill goes on from, and how it matches a cell of one regular bubble: by colour when it
    // is of a colour kind.
    struct FillTop {
        const Bubble::Mechanics::Base::Mechanic* layer = nullptr;
        bool byColor = false;
        int color = 0;
        bool ignoresLocks = false;
    };
    static FillTop TopOf(const FieldItem& item);
    // The fill from the cell at (line, row) whose top is `top`.
    void FillFrom(int line, int row, const FillTop& top, Bubble::ChainMap& chain, unsigned mark);
    // FillFrom's scratch: the cells the fill stands on, each with the top it goes on from and its next
    // neighbour place to try.
    struct FillStanding {
        int line;
        int row;
        FillTop top;
        int next;
    };
    std::vector<FillStanding> fillPath_;
    // The fill's marks by slot: the mark of the last fill that put a cell of its map there. MarkChain marks
    // the slots of the map's cells that lie in their slots with a new mark and returns it.
    unsigned MarkChain(const Bubble::ChainMap& chain);
    unsigned chainMark_ = 0;
    std::vector<unsigned> chainMarks_;
    // SetChainWave's scratch. The depths by padded slot: lines -2 to LinesCount() + 2 and rows -1 to 11, so
    // that every neighbour place of a cell on the lines -1 to LinesCount() and rows -1 to 11 is one (a place
    // beyond a line's end is the next line's first); minus infinity where no cell of the map lies in its
    // slot. After them the depths of the map's cells away from their slots. By entry of the map: where its
    // cell's depth is, and its padded slot doubled plus its line's shift (-1 when none of its neighbour
    // places lies in the grid).
    std::vector<float> waveDepths_;
    std::vector<std::uint32_t> waveAt_;
    std::vector<std::int32_t> waveAround_;

    FieldController& field_;
};
