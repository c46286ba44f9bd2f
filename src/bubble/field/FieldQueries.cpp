/*
 * Answers which cells or free places lie in some area of the field. The view queries first drop
 * null items and then take a window of lines counted back from the last one; the rest pass
 * straight to the grid. The colour count and the empty-place search are built on that window.
 * Cells come back as raw pointers that own nothing, so use them before the field changes.
 */
#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/IMechanic.h"

// The area queries: those of the view here, the others the grid's.

std::vector<FieldItem*> FieldController::GetVisibleRectItems() {
    // The clean-up changes the grid, so this query is not const. LinesCount is read after it and
    // measures what remains.
    RemoveAllNullItems();
    const bool kite = GoalKind() == Bubble::Target::TargetType::Kite;
    return _grid.LiveItemsFrom(LinesCount() - (kite ? visibleLinesCountWithKite : visibleLinesCount));
}

std::vector<FieldItem*> FieldController::GetVisibleRectItemsForPlusMoves() {
    RemoveAllNullItems();
    return _grid.LiveItemsFrom(LinesCount() - visibleLinesCountWithPlusMoves);
}

std::vector<FieldItem*> FieldController::GetItemsRect() const {
    return _grid.LiveItemsFrom(LinesCount() - 20);
}

std::vector<FieldItem*> FieldController::GetAllItems() const {
    return _grid.LiveItemsFrom(0);
}

// Only the top layer of a visible cell counts. Tops of colours 2, 2 and 4 return 2; with no
// coloured top the result is 0. The counts stay in colorsCount afterwards.
int FieldController::GetMosteOnFieldColor() {
    colorsCount.clear();
    for (int color = 0; color <= 5; ++color) colorsCount[color] = 0;
    for (const FieldItem* item : GetVisibleRectItems()) {
        const auto* top = item->CurrentMech();
        const auto* colorizable = top ? top->LogicAs<Bubble::Mechanics::Base::IColorizable>() : nullptr;
        // The contains check leaves out colours beyond 0 to 5, which would otherwise gain entries
        // of their own.
        if (colorizable && colorsCount.contains(colorizable->Color())) ++colorsCount[colorizable->Color()];
    }
    int most = 0;
    // The strict comparison lets colour 0 win any tie for the highest count. The key most is
    // present from the start, so the lookup inserts nothing during the loop.
    for (const auto& [color, count] : colorsCount)
        if (count > colorsCount[most]) most = color;
    return most;
}

FreePlaces FieldController::GetItemEmptyNeighbors(const FieldItem& item) const {
    return _grid.GetItemEmptyNeighbors(item);
}

std::vector<std::pair<FieldItem*, FreePlaces>> FieldController::GetItemsEmptyPositions() {
    std::vector<FieldItem*> sources = GetVisibleRectItems();
    // When the view holds no cell, the wider window of GetItemsRect is searched instead; a field
    // without lines gives an empty result.
    if (sources.empty()) {
        if (LinesCount() <= 0) return {};
        sources = GetItemsRect();
    }
    std::vector<std::pair<FieldItem*, FreePlaces>> result;
    // Cells without a free neighbour are left out, so each returned pair has at least one place.
    for (FieldItem* item : sources)
        if (const FreePlaces free = GetItemEmptyNeighbors(*item); !free.empty())
            result.emplace_back(item, free);
    return result;
}

std::map<int, std::vector<int>> FieldController::FieldEmptyPositions() const {
    return _grid.FieldEmptyPositions();
}

std::vector<ItemPosition> FieldController::GetItemsUnitRadiusEmptyPos(const FieldItem& item) const {
    return _grid.GetItemsUnitRadiusEmptyPos(item);
}

std::vector<FieldItem*> FieldController::GetItemsHorizontalLine(const FieldItem& item) const {
    return _grid.GetItemsHorizontalLine(item);
}

// A column means an equal row index within the visible window, the item itself included if it is
// there. Odd lines sit half a unit to the right, so the column zigzags on screen.
std::vector<FieldItem*> FieldController::GetItemsVerticalLine(const FieldItem& item) {
    std::vector<FieldItem*> column = GetVisibleRectItems();
    std::erase_if(column, [&item](const FieldItem* other) { return other->row != item.row; });
    return column;
}

std::vector<FieldItem*> FieldController::GetItemsLeftHorizontalLine(const FieldItem& item,
                                                                    int itemsCount) const {
    return _grid.GetItemsLeftHorizontalLine(item, itemsCount);
}

std::vector<FieldItem*> FieldController::GetItemsRightHorizontalLine(const FieldItem& item,
                                                                     int itemsCount) const {
    return _grid.GetItemsRightHorizontalLine(item, itemsCount);
}

std::vector<FieldItem*> FieldController::GetItemsUPVerticalLine(const FieldItem& item, int itemsCount) const {
    return _grid.GetItemsUPVerticalLine(item, itemsCount);
}

std::vector<FieldItem*> FieldController::GetItemsDownVerticalLine(const FieldItem& item,
                                                                  int itemsCount) const {
    return _grid.GetItemsDownVerticalLine(item, itemsCount);
}

// The four diagonal queries differ only in two arguments of DiagonalLine: true for up or false for
// down, and the side.
std::vector<FieldItem*> FieldController::GetItemsUPLeftVerticalLine(const FieldItem& item,
                                                                    int itemsCount) const {
    return _grid.DiagonalLine(item, itemsCount, true, FieldGrid::Side::Left);
}

std::vector<FieldItem*> FieldController::GetItemsUPRightVerticalLine(const FieldItem& item,
                                                                     int itemsCount) const {
    return _grid.DiagonalLine(item, itemsCount, true, FieldGrid::Side::Right);
}

std::vector<FieldItem*> FieldController::GetItemsDownLeftVerticalLine(const FieldItem& item,
                                                                      int itemsCount) const {
    return _grid.DiagonalLine(item, itemsCount, false, FieldGrid::Side::Left);
}

std::vector<FieldItem*> FieldController::GetItemsDownRightVerticalLine(const FieldItem& item,
                                                                       int itemsCount) const {
    return _grid.DiagonalLine(item, itemsCount, false, FieldGrid::Side::Right);
}

// The result is the name itself, confirmed by a linear search of _sprites; an unknown name gives
// nullopt.
std::optional<std::string> FieldController::GetUISpriteByName(const std::string& name) const {
    if (std::find(_sprites.begin(), _sprites.end(), name) == _sprites.end()) return std::nullopt;
    return name;
}
