#include "bubble/field/PopWave.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "engine/Log.h"

namespace {

using Bubble::Mechanics::Base::IColorizable;
using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Logic::IsColorKind;

// Entry visits after which the depth passes give up.
constexpr int kDepthVisitCap = 2000;
// The depth passes' marks, held depths being finite: a cell of depth 0 (not known yet), a place without a
// cell of the map.
constexpr float kUnknown = std::numeric_limits<float>::infinity();
constexpr float kNoCell = -std::numeric_limits<float>::infinity();

}  // namespace

unsigned PopWave::MarkChain(const Bubble::ChainMap& chain) {
    const unsigned mark = ++chainMark_;
    const std::size_t slots = static_cast<std::size_t>(field_.LinesCount()) * FieldGrid::kRowsPerLine;
    if (chainMarks_.size() < slots) chainMarks_.resize(slots);
    for (const auto& entry : chain) {
        const FieldItem& cell = *entry.first;
        if (field_.GetItemByIds(cell.line, cell.row) == &cell)
            chainMarks_[FieldGrid::SlotIndex(cell.line, cell.row)] = mark;
    }
    return mark;
}

void PopWave::Fill(FieldItem& item, Bubble::ChainMap& chain) {
    const unsigned mark = MarkChain(chain);
    if (item.CurrentMech()) FillFrom(item.line, item.row, TopOf(item), chain, mark);
}

PopWave::FillTop PopWave::TopOf(const FieldItem& item) {
    const Mechanic* top = item.CurrentMech();
    const auto* colorizable = top->LogicAs<IColorizable>();
    return {top, colorizable && IsColorKind(top->MechanicId()), colorizable ? colorizable->Color() : 0,
            top->IgonoreLocked()};
}

void PopWave::FillFrom(int line, int row, const FillTop& top, Bubble::ChainMap& chain, unsigned mark) {
    // Depth-first without recursion, which a long chain would take deep. The grid does not change while the
    // fill runs, so its lists are read through plain pointers.
    std::vector<FillStanding>& path = fillPath_;
    path.assign(1, {line, row, top, 0});
    const auto lines = static_cast<unsigned>(field_.LinesCount());
    const ChainKey* const keys = field_._grid.Keys();
    unsigned* const marks = chainMarks_.data();
    const std::vector<FieldItemPtr>* const grid = field_._grid.Lines().data();
    while (!path.empty()) {
        FillStanding& at = path.back();
        if (at.next == 6) {
            path.pop_back();
            continue;
        }
        const auto [l, r] = NeighbourPlace(at.line, at.row, at.next++);
        if (static_cast<unsigned>(l) >= lines || static_cast<unsigned>(r) >= FieldGrid::kRowsPerLine)
            continue;
        const std::size_t slot = FieldGrid::SlotIndex(l, r);
        const ChainKey key = keys[slot];
        if (key.kind < ChainKey::Bubble || marks[slot] == mark) continue;
        const bool byColor = key.kind == ChainKey::Bubble && at.top.byColor;
        if (byColor && key.color != at.top.color) continue;
        const FieldItemPtr& cell = grid[l][r];
        if (byColor) {
            // One regular bubble of the top's colour: its one layer matches unless the cell is doomed or the
            // layer is locked against the top.
            const MechanicPtr& layer = cell->Mechanics().front();
            if (cell->waitForDestroy || (layer->IsLocked && !at.top.ignoresLocks)) continue;
            marks[slot] = mark;
            chain.emplace_back(std::piecewise_construct, std::forward_as_tuple(cell),
                               std::forward_as_tuple(layer));
            // A regular bubble never ignores locks.
            path.push_back({l, r, {layer.get(), true, key.color, false}, 0});
            continue;
        }
        Bubble::ChainLayers layers = cell->GetCompatibleMechanics(at.top.layer);
        if (layers.empty()) continue;
        marks[slot] = mark;
        chain.emplace_back(cell, std::move(layers));
        path.push_back({l, r, TopOf(*cell), 0});
    }
}

void PopWave::SetChainWave(FieldItem& start, Bubble::ChainMap& chain, float depth) {
    start.waveDepth = depth;
    // The map does not change while the depths are relaxed: they are relaxed on a flat copy, one per distinct
    // cell, each cell in its slot found at its padded slot and its neighbours around it.
    constexpr int kPaddedRows = FieldGrid::kRowsPerLine + 2;
    const auto padded = [](int line, int row) { return (line + 2) * kPaddedRows + row + 1; };
    const std::size_t grid = static_cast<std::size_t>(padded(field_.LinesCount() + 3, -1));
    if (waveDepths_.size() < grid) waveDepths_.resize(grid, kNoCell);
    const std::size_t count = chain.size();
    waveAt_.resize(count);
    waveAround_.resize(count);
    std::vector<const FieldItem*> away;  // cells away from their slots, their depths after the grid's
    for (std::size_t i = 0; i < count; ++i) {
        const FieldItem& cell = *chain[i].first;
        std::size_t at = 0;
        if (field_.GetItemByIds(cell.line, cell.row) == &cell) {
            at = static_cast<std::size_t>(padded(cell.line, cell.row));
        } else {
            const auto known = std::find(away.begin(), away.end(), &cell);
            at = grid + static_cast<std::size_t>(known - away.begin());
            if (known == away.end()) away.push_back(&cell);
        }
        waveAt_[i] = static_cast<std::uint32_t>(at);
        const bool nearGrid = cell.line >= -1 && cell.line <= field_.LinesCount() && cell.row >= -1 &&
                              cell.row <= FieldGrid::kRowsPerLine;
        waveAround_[i] = nearGrid ? padded(cell.line, cell.row) * 2 + (cell.line % 2 != 0 ? 1 : 0) : -1;
    }
    waveDepths_.resize(grid + away.size());
    for (std::size_t i = 0; i < count; ++i) {
        const float held = chain[i].first->waveDepth;
        waveDepths_[waveAt_[i]] = held == 0 ? kUnknown : held;
    }

    // A neighbour is lowered exactly when it lies above own + 1: a cell not yet known lies above every depth
    // and a place without a cell of the map below every one.
    float* depths = waveDepths_.data();
    int visits = 0;
    bool visited = false;
    bool settled = false;
    do {
        settled = true;
        visited = false;
        for (std::size_t i = 0; i < count; ++i) {
            const float own = depths[waveAt_[i]];
            if (own == kUnknown) {
                settled = false;
                continue;
            }
            ++visits;
            visited = true;
            const std::int32_t around = waveAround_[i];
            if (around < 0) continue;
            const float next = own + 1;
            const int slot = around >> 1;
            const int up = slot - kPaddedRows - 1 + (around & 1);
            const int down = slot + kPaddedRows - 1 + (around & 1);
            float* const places[] = {depths + slot - 1, depths + slot + 1, depths + up,
                                     depths + up + 1,   depths + down,     depths + down + 1};
            const float left = *places[0], right = *places[1], upLeft = *places[2], upRight = *places[3],
                        downLeft = *places[4], downRight = *places[5];
            const float highest = std::max(std::max(std::max(left, right), std::max(upLeft, upRight)),
                                           std::max(downLeft, downRight));
            if (!(highest > next)) continue;
            settled = false;
            // Lowered to 0 a depth is not known again (a held depth of -1 does that in every pass).
            const float lowered = next == 0 ? kUnknown : next;
            // Without a branch per neighbour: which ones are lowered is hard to predict.
            for (float* place : places) *place = *place > next ? lowered : *place;
        }
    } while (visited && !settled && visits < kDepthVisitCap);
    field_.exitFlag = settled;
    for (std::size_t i = 0; i < count; ++i) {
        const float relaxed = depths[waveAt_[i]];
        chain[i].first->waveDepth = relaxed == kUnknown ? 0 : relaxed;
    }
    for (std::size_t i = 0; i < count; ++i) depths[waveAt_[i]] = kNoCell;
    waveDepths_.resize(grid);
    if (visits >= kDepthVisitCap) Engine::Debug::LogError("kvr.fIELDcONTROLLER.SetChainWave.loopERROR !!!");
}
