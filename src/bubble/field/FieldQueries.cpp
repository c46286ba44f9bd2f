#include <algorithm>
#include <array>

#include "bubble/field/FieldController.h"
#include "bubble/field/LevelScene.h"
#include "bubble/mechanics/IMechanic.h"

namespace {

// Entry k: rows the diagonal has moved sideways k + 1 lines away from the start cell.
constexpr std::array<int, 21> nonEven{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10};
constexpr std::array<int, 20> even{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10};

bool IsLive(const FieldItem* item) {
    return item && !item->waitForDestroy;
}

bool Full(size_t size, int itemsCount) {
    return itemsCount >= 0 && size >= static_cast<size_t>(itemsCount);
}

// The rows of the two neighbours of (line, row) on the line above or below: left and right.
std::pair<int, int> DiagonalRows(int line, int row) {
    const int shift = line % 2 != 0 ? 1 : 0;
    return {row - 1 + shift, row + shift};
}

}  // namespace

std::vector<FieldItem*> FieldController::LiveItemsFrom(int firstLine) const {
    std::vector<FieldItem*> items;
    for (int line = std::max(firstLine, 0); line < LinesCount(); ++line)
        for (const auto& item : _itemsDict[line])
            if (IsLive(item.get())) items.push_back(item.get());
    return items;
}

std::vector<FieldItem*> FieldController::GetVisibleRectItems() {
    RemoveAllNullItems();
    const bool kite = GoalKind() == Bubble::Target::TargetType::Kite;
    return LiveItemsFrom(LinesCount() - (kite ? visibleLinesCountWithKite : visibleLinesCount));
}

std::vector<FieldItem*> FieldController::GetVisibleRectItemsForPlusMoves() {
    RemoveAllNullItems();
    return LiveItemsFrom(LinesCount() - visibleLinesCountWithPlusMoves);
}

std::vector<FieldItem*> FieldController::GetItemsRect() const {
    return LiveItemsFrom(LinesCount() - 20);
}

std::vector<FieldItem*> FieldController::GetAllItems() const {
    return LiveItemsFrom(0);
}

int FieldController::GetMosteOnFieldColor() {
    colorsCount.clear();
    for (int color = 0; color <= 5; ++color) colorsCount[color] = 0;
    for (const FieldItem* item : GetVisibleRectItems()) {
        const auto* top = item->CurrentMech();
        const auto* colorizable = top ? top->LogicAs<Bubble::Mechanics::Base::IColorizable>() : nullptr;
        if (colorizable && colorsCount.contains(colorizable->Color())) ++colorsCount[colorizable->Color()];
    }
    int most = 0;
    for (const auto& [color, count] : colorsCount)
        if (count > colorsCount[most]) most = color;
    return most;
}

FreePlaces FieldController::GetItemEmptyNeighbors(const FieldItem& item) const {
    FreePlaces list;
    const int lines = LinesCount();
    const auto add = [&](int line, int row) {
        if (line < 0 || line >= lines || row < 0 || row >= SlotCount(line) || AwaitsShot(line, row)) return;
        if (_chainKeys[SlotIndex(line, row)].kind == ChainKey::Empty) list.push_back({line, row});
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

std::vector<std::pair<FieldItem*, FreePlaces>> FieldController::GetItemsEmptyPositions() {
    std::vector<FieldItem*> sources = GetVisibleRectItems();
    if (sources.empty()) {
        if (LinesCount() <= 0) return {};
        sources = GetItemsRect();
    }
    std::vector<std::pair<FieldItem*, FreePlaces>> result;
    for (FieldItem* item : sources)
        if (const FreePlaces free = GetItemEmptyNeighbors(*item); !free.empty())
            result.emplace_back(item, free);
    return result;
}

std::map<int, std::vector<int>> FieldController::FieldEmptyPositions() const {
    std::map<int, std::vector<int>> result;
    for (int line = 0; line < LinesCount(); ++line) {
        std::vector<int> rows;
        for (int row = 0; row < SlotCount(line); ++row)
            if (!_itemsDict[line][row]) rows.push_back(row);
        if (!rows.empty()) result[line] = std::move(rows);
    }
    auto& next = result[LinesCount()];
    for (int row = 0; row < SlotCount(LinesCount()); ++row) next.push_back(row);
    return result;
}

std::vector<ItemPosition> FieldController::GetItemsUnitRadiusEmptyPos(const FieldItem& item) const {
    std::vector<ItemPosition> list;
    const auto add = [&](int line, int row) {
        if (row < 0 || row >= SlotCount(line) || GetItemByIds(line, row) || AwaitsShot(line, row)) return;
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

std::vector<FieldItem*> FieldController::GetItemsHorizontalLine(const FieldItem& item) const {
    if (item.line < 0 || item.line >= LinesCount()) return {};
    std::vector<FieldItem*> line;
    for (const auto& slot : _itemsDict[item.line]) line.push_back(slot.get());
    if (const auto self = std::find(line.begin(), line.end(), &item); self != line.end()) line.erase(self);
    return line;
}

std::vector<FieldItem*> FieldController::GetItemsVerticalLine(const FieldItem& item) {
    std::vector<FieldItem*> column = GetVisibleRectItems();
    std::erase_if(column, [&item](const FieldItem* other) { return other->row != item.row; });
    return column;
}

std::vector<FieldItem*> FieldController::GetItemsLeftHorizontalLine(const FieldItem& item,
                                                                    int itemsCount) const {
    std::vector<FieldItem*> list;
    for (int row = item.row - 1; row >= 0 && !Full(list.size(), itemsCount); --row)
        list.push_back(GetItemByIds(item.line, row));
    return list;
}

std::vector<FieldItem*> FieldController::GetItemsRightHorizontalLine(const FieldItem& item,
                                                                     int itemsCount) const {
    std::vector<FieldItem*> list;
    if (item.line < 0 || item.line >= LinesCount()) return list;
    for (int row = item.row + 1; row < SlotCount(item.line) && !Full(list.size(), itemsCount); ++row)
        list.push_back(GetItemByIds(item.line, row));
    return list;
}

bool FieldController::InViewFromAbove(const FieldItem& item) const {
    return item.LocalPos().y + transform().position().y <= LevelScene::kViewTop;
}

std::vector<FieldItem*> FieldController::GetItemsUPVerticalLine(const FieldItem& item, int itemsCount) const {
    std::vector<FieldItem*> list;
    for (int line = 0; line < item.line && !Full(list.size(), itemsCount); ++line)
        if (FieldItem* cell = GetItemByIds(line, item.row); cell && InViewFromAbove(*cell))
            list.push_back(cell);
    return list;
}

std::vector<FieldItem*> FieldController::GetItemsDownVerticalLine(const FieldItem& item,
                                                                  int itemsCount) const {
    std::vector<FieldItem*> list;
    for (int line = item.line + 1; line < LinesCount() && !Full(list.size(), itemsCount); ++line)
        if (FieldItem* cell = GetItemByIds(line, item.row)) list.push_back(cell);
    return list;
}

std::vector<FieldItem*> FieldController::DiagonalLine(const FieldItem& item, int itemsCount, bool up,
                                                      Side side) const {
    const bool odd = item.line % 2 != 0;
    const bool nonEvenTable = (side == Side::Left) == odd;
    const int limit = odd ? 19 : 20;
    std::vector<FieldItem*> walked;
    for (int k = 0; k < limit && !Full(walked.size(), itemsCount); ++k) {
        const int line = up ? item.line - (k + 1) : item.line + (k + 1);
        if (line < 0 || line >= LinesCount()) break;
        const int shift = nonEvenTable ? nonEven[k] : even[k];
        const int row = side == Side::Left ? item.row - shift : item.row + shift;
        if (side == Side::Right && row > 10) break;
        walked.push_back(GetItemByIds(line, row));
    }
    std::erase_if(walked, [&](const FieldItem* cell) { return !cell || (up && !InViewFromAbove(*cell)); });
    return walked;
}

std::vector<FieldItem*> FieldController::GetItemsUPLeftVerticalLine(const FieldItem& item,
                                                                    int itemsCount) const {
    return DiagonalLine(item, itemsCount, true, Side::Left);
}

std::vector<FieldItem*> FieldController::GetItemsUPRightVerticalLine(const FieldItem& item,
                                                                     int itemsCount) const {
    return DiagonalLine(item, itemsCount, true, Side::Right);
}

std::vector<FieldItem*> FieldController::GetItemsDownLeftVerticalLine(const FieldItem& item,
                                                                      int itemsCount) const {
    return DiagonalLine(item, itemsCount, false, Side::Left);
}

std::vector<FieldItem*> FieldController::GetItemsDownRightVerticalLine(const FieldItem& item,
                                                                       int itemsCount) const {
    return DiagonalLine(item, itemsCount, false, Side::Right);
}

std::optional<std::string> FieldController::GetUISpriteByName(const std::string& name) const {
    if (std::find(_sprites.begin(), _sprites.end(), name) == _sprites.end()) return std::nullopt;
    return name;
}
