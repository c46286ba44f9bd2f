#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bubble/field/FieldItemRef.h"
#include "bubble/field/ItemPosition.h"

class FieldController;
class FieldItem;

// What the relocating kinds share: the level's priority draw, the candidate places and the flight there.
namespace Bubble::Mechanics::Logic {

// The field's occupied cells in view with their free neighbour positions, in the field's order.
using EmptyPositions = std::vector<std::pair<FieldItem*, std::vector<ItemPosition>>>;

// The manager's weighted draw over the level's priorities for the class, anew on every call; "random"
// without a manager.
std::string DrawPriority(std::string_view logicClass);

// Every free position of each cell the filter accepts (given the cell and its count of free positions),
// once per accepting cell: a position next to several accepted cells is drawn more often.
std::vector<ItemPosition> CandidatesOf(const EmptyPositions& map,
                                       const std::function<bool(const FieldItem&, std::size_t)>& accepts);

// Marks the cell relocating and moves it at once to a candidate drawn uniformly; its picture follows on the
// curved relocation path. The candidates are not empty.
void FlyToRandom(FieldController& field, const FieldItemPtr& cell,
                 const std::vector<ItemPosition>& candidates);

}  // namespace Bubble::Mechanics::Logic
